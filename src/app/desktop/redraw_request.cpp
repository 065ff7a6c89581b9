/*
 * Wakes the window's loop from other threads by pushing an SDL event of a registered type.
 */
#include "app/desktop/redraw_request.h"

namespace app {

// Taken from SDL once, by whichever thread first needs it.
static Uint32 RedrawEventType() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

bool IsRedrawRequest(const SDL_Event& event) { return event.type == RedrawEventType(); }

RedrawRequests::~RedrawRequests() {
    std::lock_guard lock(state_->mutex);
    state_->open = false;
}

std::function<void()> RedrawRequests::Asker() const {
    return [state = state_] {
        // Held through the push, so the destructor cannot finish while an event is being queued;
        // the shared state outlives it.
        std::lock_guard lock(state->mutex);
        if (!state->open) return;
        SDL_Event event{};
        event.type = RedrawEventType();
        SDL_PushEvent(&event);
    };
}

}  // namespace app
