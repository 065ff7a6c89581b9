/*
 * Keeps delayed calls and resumable routines in two lists and runs the due ones when RunDue is
 * given the game time. A routine takes one step at a time, and after each step its next wake time
 * is stored. Stopping a routine only marks it; marked ones are erased at the end of RunDue or by
 * Forget.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace engine {

// Frame times are sums of floating-point steps; a wait of exactly 1 s must end on the frame
// whose time reads 1.0 even when the sum lands a hair below it.
static constexpr double kTimeSlack = 1e-7;

void Scheduler::Invoke(Component& owner, const std::string& method, double delaySeconds) {
    // A negative delay counts as zero. The sequence number keeps calls due at the same time in the
    // order they were made.
    calls_.push_back({&owner, method, engine_.time() + std::max(0.0, delaySeconds), nextSequence_++});
}

void Scheduler::CancelInvoke(Component& owner, const std::string& method) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == &owner && (method.empty() || c.method == method); });
}

void Scheduler::StartRoutine(Component& owner, const std::string& method) {
    const NamedMethod* m = owner.componentClass().FindMethod(method);
    if (!m) throw std::runtime_error("no method " + method + " on " + owner.componentClass().name);
    if (m->routine)
        StartRoutine(owner, m->routine(owner), method);
    else
        m->call(owner);
}

void Scheduler::StartRoutine(Component& owner, Routine routine, const std::string& name) {
    if (!routine || !owner.gameObject().activeInHierarchy()) return;  // inactive objects run no routines
    auto r = std::make_unique<Running>(Running{&owner, name, std::move(routine)});
    // The Running lives on the heap, so this reference stays valid when the first step starts
    // further routines and the vector grows.
    Running& ref = *r;
    routines_.push_back(std::move(r));
    Step(ref, engine_.time());
}

// Resumes the routine once and stores when to resume it next. A routine that throws is reported
// and stopped, so the others still get their turn.
void Scheduler::Step(Running& r, double now) {
    try {
        r.routine.Step();
    } catch (const std::exception& e) {
        engine_.ReportError(e.what());
        r.stopped = true;
        return;
    } catch (...) {
        engine_.ReportError("unknown error in routine " + r.name);
        r.stopped = true;
        return;
    }
    if (r.routine.done()) {
        r.stopped = true;
        return;
    }
    // The wait counts from the time of this pass: at 2.0 with a wait of 0.5 the routine is due at
    // 2.5. With no wait it is due in the next pass.
    r.wakeAt = now + r.routine.promise().waitSeconds;
}

void Scheduler::StopRoutines(Component& owner, const std::string& name) {
    for (auto& r : routines_)
        if (r->owner == &owner && (name.empty() || r->name == name)) r->stopped = true;
}

void Scheduler::Forget(Component& owner) {
    CancelInvoke(owner, {});
    StopRoutines(owner, {});
    std::erase_if(routines_, [](auto& r) { return r->stopped; });
}

void Scheduler::RunDue(double now) {
    // Delayed calls in due order; calls scheduled while running wait for a later frame.
    std::vector<Call> due;
    for (auto& c : calls_)
        if (c.due <= now + kTimeSlack) due.push_back(c);
    if (!due.empty()) {
        // The due calls are copied out and erased before the first one runs, since a called method
        // may itself call Invoke or CancelInvoke and change calls_.
        std::erase_if(calls_, [&](const Call& c) { return c.due <= now + kTimeSlack; });
        std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
            return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
        });
        for (auto& c : due) {
            // An earlier call of this same pass may have destroyed the owner.
            if (c.owner->destroyed) continue;
            engine_.Guard("Invoke", [&] {
                if (!c.owner->CallMethod(c.method))
                    throw std::runtime_error("no method " + c.method + " on " + c.owner->componentClass().name);
            });
        }
    }

    // Routines started in this pass have run their first step already and wait for a later frame.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *routines_[i];
        if (r.stopped || r.owner->destroyed) continue;
        auto& req = r.routine.promise().request;
        // While a routine waits for a request, its wake time is ignored and only the request's
        // done flag counts.
        bool ready = req ? req->done : r.wakeAt <= now + kTimeSlack;
        if (ready) Step(r, now);
    }
    std::erase_if(routines_, [](auto& r) { return r->stopped; });
}

double Scheduler::NextDue() const {
    // Negative means nothing found yet. With a call due at 3.0 and a routine waking at 2.5 the
    // result is 2.5; a routine waiting for a request brings it down to 0.
    double next = -1;
    auto consider = [&](double t) {
        if (next < 0 || t < next) next = t;
    };
    for (auto& c : calls_) consider(c.due);
    for (auto& r : routines_)
        if (!r->stopped) consider(r->routine.promise().request ? 0 : r->wakeAt);
    return next;
}

}  // namespace engine
