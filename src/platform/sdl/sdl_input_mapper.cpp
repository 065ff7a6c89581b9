/*
 * Turns SDL events, one at a time, into touches and key names, with positions in the game's screen
 * coordinates. The left mouse button acts as finger 0 or, if Ctrl is held at the press, drags the
 * synthetic pinch; real fingers get ids from 1 up. What is pressed is remembered between calls, so
 * that moves and releases are matched to their press and strays are dropped. Losing the window's
 * focus cancels whatever is still down.
 */
#include "platform/sdl/sdl_input_mapper.h"

#include <cctype>

namespace platform {

Point SdlInputMapper::ToScreen(float windowX, float windowY) const {
    const Letterbox box = Letterbox::Fit(view_.windowWidth, view_.windowHeight, view_.screenWidth, view_.screenHeight);
    // Takes off the letterbox bar, undoes the scale and flips y, which SDL counts downwards: with
    // a screen height of 600, scale 2 and no bar, window y 100 becomes 550. Points on the bars are
    // not clamped and land outside the screen.
    return {(windowX - box.offsetX) / box.scale, float(view_.screenHeight) - (windowY - box.offsetY) / box.scale};
}

// Either source is enough: the Ctrl keys seen by MapKey or SDL's own modifier state.
bool SdlInputMapper::CtrlHeld() const { return leftCtrl_ || rightCtrl_ || (SDL_GetModState() & KMOD_CTRL) != 0; }

InputBatch SdlInputMapper::Map(const SDL_Event& event) {
    InputBatch out;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                MapMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN, out);
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, which comes as one itself
            mouse_ = ToScreen(float(event.motion.x), float(event.motion.y));
            pointer_ = mouse_;
            // The buttons as this motion reports them, which shows a release that never arrived as
            // an event.
            const bool held = (event.motion.state & SDL_BUTTON_LMASK) != 0;
            if (mousePinch_) {
                if (held) {
                    // Measured from the press, not from the last motion: pressed at 300 and now at
                    // 340 gives 40.
                    pinch_.DragBy(mouse_.y - pinchStartY_);  // up spreads, down closes
                } else {  // the release went elsewhere
                    pinch_.EndDrag();
                    mousePinch_ = false;
                }
            } else if (mouseDown_) {
                // With the button no longer held, the touch ends here, and a late button-up then
                // adds nothing.
                out.touches.push_back({held ? TouchEvent::Kind::Move : TouchEvent::Kind::Up, 0, mouse_.x, mouse_.y});
                mouseDown_ = held;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its steps negated, so -1 is turned back into 1.
            const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
#if SDL_VERSION_ATLEAST(2, 26, 0)
            // Wheel events carry the mouse position only from SDL 2.26 on; before that the last
            // known one serves.
            const Point center = ToScreen(float(event.wheel.mouseX), float(event.wheel.mouseY));
#else
            const Point center = mouse_;
#endif
            pointer_ = center;
            pinch_.Wheel(center, steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) MapFinger(event.tfinger, out);  // not the mouse again
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            MapKey(event.key, out);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                view_.windowWidth = event.window.data1;
                view_.windowHeight = event.window.data2;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                CancelAll(out);  // their releases will not reach us
            }
            break;
        default:
            break;
    }
    return out;
}

void SdlInputMapper::MapMouseButton(const SDL_MouseButtonEvent& e, bool down, InputBatch& out) {
    mouse_ = ToScreen(float(e.x), float(e.y));
    pointer_ = mouse_;
    if (down) {
        // A press during a running touch or pinch is ignored, so finger 0 never goes down twice.
        if (mouseDown_ || mousePinch_) return;
        // Decided at the press alone: letting go of Ctrl during the drag does not turn the pinch
        // into a touch.
        if (CtrlHeld()) {
            mousePinch_ = true;
            pinchStartY_ = mouse_.y;
            pinch_.BeginDrag(mouse_);
        } else {
            mouseDown_ = true;
            out.touches.push_back({TouchEvent::Kind::Down, 0, mouse_.x, mouse_.y});
        }
    } else if (mousePinch_) {
        mousePinch_ = false;
        pinch_.EndDrag();
    } else if (mouseDown_) {
        mouseDown_ = false;
        out.touches.push_back({TouchEvent::Kind::Up, 0, mouse_.x, mouse_.y});
    }
}

// The lowest id no other finger holds; 0 is the mouse's, 100 and 101 the pinch's.
int SdlInputMapper::FreeFingerId() const {
    auto taken = [&](int id) {
        if (id == SyntheticPinch::kFirstId || id == SyntheticPinch::kSecondId) return true;
        for (const auto& [finger, f] : fingers_)
            if (f.id == id) return true;
        return false;
    };
    // Ids are reused: with 1 and 3 held, the next finger gets 2.
    int id = 1;
    while (taken(id)) ++id;
    return id;
}

void SdlInputMapper::MapFinger(const SDL_TouchFingerEvent& e, InputBatch& out) {
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    const Point p = ToScreen(e.x * float(view_.windowWidth), e.y * float(view_.windowHeight));
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        fingers_[e.fingerId] = {FreeFingerId(), p};
        out.touches.push_back({TouchEvent::Kind::Down, fingers_[e.fingerId].id, p.x, p.y});
        return;
    }
    // A finger not known to be down, such as one already cancelled, moves and lifts unnoticed.
    if (it == fingers_.end()) return;
    // Kept so that CancelAll can say where the finger was.
    it->second.last = p;
    out.touches.push_back({e.type == SDL_FINGERUP ? TouchEvent::Kind::Up : TouchEvent::Kind::Move, it->second.id, p.x, p.y});
    if (e.type == SDL_FINGERUP) fingers_.erase(it);
}

void SdlInputMapper::MapKey(const SDL_KeyboardEvent& e, InputBatch& out) {
    const bool down = e.type == SDL_KEYDOWN;
    const SDL_Keycode key = e.keysym.sym;
    // Both Ctrl keys are noted before the return below, which would otherwise hide their release.
    if (key == SDLK_LCTRL) leftCtrl_ = down;
    if (key == SDLK_RCTRL) rightCtrl_ = down;
    if (!down || e.repeat) return;  // a held key is one press
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
        out.keys.push_back({"back"});
        return;
    }
    std::string name = SDL_GetKeyName(key);
    if (name.empty()) return;
    // The cast matters for names with non-ASCII bytes: tolower is undefined for negative values.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    out.keys.push_back({name});
}

// Ends every touch with a Cancel at its last position and forgets the state, so later motions and
// releases of the same presses add nothing. Ctrl is cleared too, since its release may go to
// another window.
void SdlInputMapper::CancelAll(InputBatch& out) {
    if (mouseDown_) out.touches.push_back({TouchEvent::Kind::Cancel, 0, mouse_.x, mouse_.y});
    mouseDown_ = false;
    if (mousePinch_) pinch_.EndDrag();
    mousePinch_ = false;
    pinch_.Cancel();
    for (const auto& [finger, f] : fingers_) out.touches.push_back({TouchEvent::Kind::Cancel, f.id, f.last.x, f.last.y});
    fingers_.clear();
    leftCtrl_ = rightCtrl_ = false;
}

}  // namespace platform
