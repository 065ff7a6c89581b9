/*
 * Turns wheel steps and drags into touch events for two fingers left and right of a centre. The
 * input calls only set flags and the wanted distance; Tick alone emits events and moves the stage
 * on, at most one step per call. In Tick a cancel comes before a restart, and a restart before the
 * normal stages.
 */
#include "platform/common/synthetic_pinch.h"

#include <algorithm>

namespace platform {

void SyntheticPinch::Start(Point center, bool dragging) {
    if (stage_ != Stage::Idle) restart_ = true;
    pending_ = true;
    // The new centre waits here because the running gesture must still lift its fingers around the
    // old `center_`.
    nextCenter_ = center;
    dragging_ = dragging;
    ending_ = false;
    cancel_ = false;
    // Equal to the distance after priming, so a gesture without further input does not zoom.
    target_ = Baseline();
    still_ = 0;
}

void SyntheticPinch::Wheel(Point center, int steps) {
    if (steps == 0 || dragging_) return;
    if (!Active() || ending_) Start(center, false);
    target_ = std::max(kMinDistance, target_ + float(steps) * kWheelStep);
    still_ = 0;
}

void SyntheticPinch::BeginDrag(Point center) { Start(center, true); }

void SyntheticPinch::DragBy(float spread) {
    if (dragging_) target_ = std::max(kMinDistance, Baseline() + spread);
}

void SyntheticPinch::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    ending_ = true;
}

void SyntheticPinch::Cancel() {
    if (!Active()) return;
    cancel_ = true;
    pending_ = false;
    restart_ = false;
    dragging_ = false;
}

void SyntheticPinch::Emit(std::vector<TouchEvent>& out, TouchEvent::Kind kind, float distance) const {
    out.push_back({kind, kFirstId, center_.x - distance * 0.5f, center_.y});
    out.push_back({kind, kSecondId, center_.x + distance * 0.5f, center_.y});
}

std::vector<TouchEvent> SyntheticPinch::Tick() {
    std::vector<TouchEvent> out;
    if (cancel_) {
        if (stage_ != Stage::Idle) Emit(out, TouchEvent::Kind::Cancel, distance_);
        stage_ = Stage::Idle;
        cancel_ = ending_ = false;
        return out;
    }
    if (restart_) {  // a new gesture replaces the running one: lift, land next frame
        Emit(out, TouchEvent::Kind::Up, distance_);
        stage_ = Stage::Idle;
        restart_ = false;
        return out;
    }
    switch (stage_) {
        case Stage::Idle:
            if (!pending_) break;
            pending_ = false;
            center_ = nextCenter_;
            distance_ = kStartDistance;
            Emit(out, TouchEvent::Kind::Down, distance_);
            stage_ = Stage::Down;
            break;
        case Stage::Down:
            distance_ = Baseline();
            Emit(out, TouchEvent::Kind::Move, distance_);
            stage_ = Stage::Primed;
            break;
        case Stage::Primed:
            if (target_ != distance_) {
                float step = target_ - distance_;
                // Only wheel moves are limited: one step from 202 to 222 takes frames at 212 and
                // 222. A drag, or one just ended, goes straight to its target.
                if (!dragging_ && !ending_) step = std::clamp(step, -kMaxWheelMove, kMaxWheelMove);
                distance_ += step;
                Emit(out, TouchEvent::Kind::Move, distance_);
                still_ = 0;
            } else if (ending_ || (!dragging_ && ++still_ >= kLingerFrames)) {
                // Reached only in a frame without a move, so the last distance is delivered before
                // the fingers lift.
                Emit(out, TouchEvent::Kind::Up, distance_);
                stage_ = Stage::Idle;
                ending_ = false;
            }
            break;
    }
    return out;
}

}  // namespace platform
