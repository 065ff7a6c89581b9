#include "engine/input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // A finger that lands and lifts between two frames still has a frame in which it is down:
    // its lift (and anything after it) waits for the next frame.
    std::vector<platform::TouchEvent> later;
    for (const auto& e : queuedTouches_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        bool waiting = std::any_of(later.begin(), later.end(), [&](const platform::TouchEvent& l) { return l.id == e.id; });
        if (waiting || (e.kind != platform::TouchEvent::Kind::Down && e.kind != platform::TouchEvent::Kind::Move &&
                        it != touches_.end() && it->phase == TouchPhase::Began)) {
            later.push_back(e);
            continue;
        }
        Vec2 at{e.x, e.y};
        using K = platform::TouchEvent::Kind;
        if (e.kind == K::Down) {
            if (it == touches_.end()) {
                touches_.push_back({e.id, at, {}, TouchPhase::Began});
            } else {
                it->deltaPosition = it->deltaPosition + (at - it->position);
                it->position = at;
            }
        } else if (it != touches_.end()) {
            it->deltaPosition = it->deltaPosition + (at - it->position);
            it->position = at;
            // A finger that went down in this frame keeps its began phase until it moves on.
            if (e.kind == K::Move && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            if (e.kind == K::Up) it->phase = TouchPhase::Ended;
            if (e.kind == K::Cancel) it->phase = TouchPhase::Canceled;
        }
    }
    if (!touches_.empty()) pointer_ = touches_.front().position;
    queuedTouches_ = std::move(later);
    keysDown_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    keysUsed_.clear();
}

bool Input::GetKeyDown(const std::string& key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end() &&
           std::find(keysUsed_.begin(), keysUsed_.end(), key) == keysUsed_.end();
}

bool Input::UseKeyDown(const std::string& key) {
    if (!GetKeyDown(key)) return false;
    keysUsed_.push_back(key);
    return true;
}

}  // namespace engine
