#pragma once
// SDL's events as the game's raw input: the left mouse button is touch 0, touch-screen fingers
// are touches of their own (ids 1, 2, ... while they are down), the wheel and ctrl+left-drag are
// a two-finger pinch (ids 100 and 101, see SyntheticPinch), keys go by name ("back" for Escape,
// Backspace and the Android back key, SDL's lower-case names otherwise).
//
// Each frame: Map() every polled event, then Tick() once for the pinch's events of the frame.
#include <map>
#include <optional>
#include <vector>

#include "platform/input_events.h"
#include "platform/renderer.h"
#include "platform/common/letterbox.h"
#include "platform/sdl/sdl_includes.h"
#include "platform/common/synthetic_pinch.h"

namespace platform {

// The window and the game's screen letterboxed into it (as SdlRenderer draws it).
struct WindowView {
    int windowWidth = 0, windowHeight = 0;  // in SDL's window coordinates (those of mouse events)
    int screenWidth = 0, screenHeight = 0;  // the game's screen, pixels
};

struct InputBatch {
    std::vector<TouchEvent> touches;
    std::vector<KeyEvent> keys;
};

class SdlInputMapper {
public:
    explicit SdlInputMapper(WindowView view) : view_(view) {}
    // A resize of the window is picked up from its event; this is for anything else.
    void SetView(WindowView view) { view_ = view; }

    InputBatch Map(const SDL_Event& event);
    std::vector<TouchEvent> Tick() { return pinch_.Tick(); }

    // Window coordinates to the game's screen pixels (origin bottom-left, y up).
    Point ToScreen(float windowX, float windowY) const;
    // Where the mouse last was, in screen pixels.
    std::optional<Point> Pointer() const { return pointer_; }

private:
    void MapMouseButton(const SDL_MouseButtonEvent& e, bool down, InputBatch& out);
    void MapFinger(const SDL_TouchFingerEvent& e, InputBatch& out);
    void MapKey(const SDL_KeyboardEvent& e, InputBatch& out);
    int FreeFingerId() const;
    void CancelAll(InputBatch& out);
    bool CtrlHeld() const;

    WindowView view_;
    SyntheticPinch pinch_;
    bool mouseDown_ = false;    // touch 0 is down
    bool mousePinch_ = false;   // a ctrl+drag pinch is running
    float pinchStartY_ = 0;
    Point mouse_;
    std::optional<Point> pointer_;
    bool leftCtrl_ = false, rightCtrl_ = false;
    struct Finger {
        int id = 0;  // its touch id
        Point last;
    };
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace platform
