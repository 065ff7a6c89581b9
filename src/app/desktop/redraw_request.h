#pragma once
// Another thread's way of having the window's loop draw its picture again though the game's
// picture did not change: the texts that frames left out while their libraries were opening can
// be drawn now. It is an SDL event of the game's own, so it also ends the loop's idle wait.
#include <functional>
#include <memory>
#include <mutex>

#include "platform/sdl/sdl_includes.h"

namespace app {

bool IsRedrawRequest(const SDL_Event& event);

// Hands out the asking, callable from any thread. Asking once this is gone does nothing, so a
// thread that finishes as the window closes does not push into SDL's queue while SDL shuts it
// down: destroy it before SDL's events are quit.
class RedrawRequests {
public:
    RedrawRequests() = default;
    ~RedrawRequests();
    RedrawRequests(const RedrawRequests&) = delete;
    RedrawRequests& operator=(const RedrawRequests&) = delete;

    std::function<void()> Asker() const;

private:
    struct State {
        std::mutex mutex;
        bool open = true;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace app
