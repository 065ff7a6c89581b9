#pragma once
// Touches, pointer and keys as the game reads them in a frame. Backends queue raw events; the
// engine applies them at the start of each frame.
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/input_events.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    void Queue(const platform::TouchEvent& e) { queuedTouches_.push_back(e); }
    void Queue(const platform::KeyEvent& e) { queuedKeys_.push_back(e.name); }
    bool HasQueued() const { return !queuedTouches_.empty() || !queuedKeys_.empty(); }

    // Ends the previous frame's ended touches, applies the queued events.
    void BeginFrame();

    // Fingers on the screen in this frame, in the order they went down; a touch lifted in this
    // frame is still listed, in its ended phase.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(std::size_t(i)); }
    Vec2 mousePosition() const { return pointer_; }
    bool GetKeyDown(const std::string& key) const;
    // Takes the key's press of this frame for the caller: true once, and from then on the
    // press is gone for every later reader in the frame (one back press closes one thing).
    bool UseKeyDown(const std::string& key);
    bool AnyActivity() const { return !touches_.empty() || !keysDown_.empty(); }

private:
    std::vector<platform::TouchEvent> queuedTouches_;
    std::vector<std::string> queuedKeys_;
    std::vector<Touch> touches_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUsed_;
    Vec2 pointer_;
};

}  // namespace engine
