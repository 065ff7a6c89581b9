#pragma once
// Two made-up fingers (touch ids 100 and 101) that zoom the way real ones do, for a mouse: a
// wheel step spreads or closes them by kWheelStep pixels, a ctrl+drag follows the pointer.
//
// The game takes a pinch step only in a frame where both fingers move, and its first such frame
// only records their distance. So a gesture runs over frames: fingers down; one small priming
// move (recorded, no zoom); moves of at most kMaxWheelMove per frame towards the wanted distance;
// fingers up a few quiet frames later. Tick() hands out one frame's events.
#include <vector>

#include "platform/input_events.h"
#include "platform/renderer.h"

namespace platform {

class SyntheticPinch {
public:
    static constexpr int kFirstId = 100, kSecondId = 101;
    static constexpr float kStartDistance = 200;   // pixels between the fingers when they land
    static constexpr float kPrimingSpread = 2;     // of the priming move
    static constexpr float kWheelStep = 20;        // distance change per wheel step
    static constexpr float kMaxWheelMove = 10;     // per frame, so a step takes two moved frames
    static constexpr float kMinDistance = 20;
    static constexpr int kLingerFrames = 3;        // still frames before a wheel gesture lifts

    // `steps` > 0 spreads (zooms in), < 0 closes. Further steps extend a running wheel gesture.
    void Wheel(Point center, int steps);
    // A drag gesture around `center`; DragBy gives the spread since the start (pixels, + apart).
    void BeginDrag(Point center);
    void DragBy(float spread);
    void EndDrag();
    // Fingers are cancelled (the window lost focus).
    void Cancel();

    // This frame's events, in order.
    std::vector<TouchEvent> Tick();
    bool Active() const { return stage_ != Stage::Idle || pending_; }

private:
    enum class Stage { Idle, Down, Primed };
    void Emit(std::vector<TouchEvent>& out, TouchEvent::Kind kind, float distance) const;
    void Start(Point center, bool dragging);
    float Baseline() const { return kStartDistance + kPrimingSpread; }

    Stage stage_ = Stage::Idle;
    bool pending_ = false;   // a gesture waits to land in the next Tick
    bool restart_ = false;   // the running gesture lifts first, then the pending one lands
    bool dragging_ = false;
    bool ending_ = false;    // the drag ended: lift once the fingers are where they should be
    bool cancel_ = false;
    Point center_;
    Point nextCenter_;
    float distance_ = 0;     // as last emitted
    float target_ = 0;
    int still_ = 0;
};

}  // namespace platform
