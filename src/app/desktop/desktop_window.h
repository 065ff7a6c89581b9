#pragma once
// The game's window and its SDL renderer: portrait at the game's screen size scaled down to fit
// the display (or full screen), resizable, drawing with vsync where the renderer offers it and
// falling back to SDL's software renderer. Needs SDL's video subsystem started.
#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_includes.h"
#include "platform/sdl/sdl_input_mapper.h"

namespace app {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DesktopWindow {
public:
    // Throws WindowError when no window or renderer can be made.
    DesktopWindow(const std::string& title, int screenWidth, int screenHeight, bool fullscreen);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The renderer's present waits for the display.
    bool vsync() const { return vsync_; }
    // The window's size now and the game's screen.
    platform::WindowView View() const;

private:
    int screenWidth_, screenHeight_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace app
