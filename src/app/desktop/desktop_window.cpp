/*
 * Opens the window first and a renderer on it second, trying an accelerated one with vsync and
 * then a software one, and tears them down in reverse order.
 */
#include "app/desktop/desktop_window.h"

#include "app/desktop/window_size.h"

namespace app {

DesktopWindow::DesktopWindow(const std::string& title, int screenWidth, int screenHeight, bool fullscreen)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const WindowSize size = FitWindow(screenWidth, screenHeight, usable.w, usable.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window_) throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 64, 64);

    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The message is copied before SDL_DestroyWindow can overwrite it, and the window is
        // destroyed here because the destructor does not run when the constructor throws.
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw WindowError("cannot draw in the window: " + error);
    }
    SDL_RendererInfo info{};
    // Read from the renderer actually made, which may lack the vsync asked for or be the software
    // one; a failed query leaves it false.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

DesktopWindow::~DesktopWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

platform::WindowView DesktopWindow::View() const {
    platform::WindowView view;
    SDL_GetWindowSize(window_, &view.windowWidth, &view.windowHeight);
    view.screenWidth = screenWidth_;
    view.screenHeight = screenHeight_;
    return view;
}

}  // namespace app
