#pragma once
// Delayed calls by method name and resumable routines, both in game time, on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine.h"

namespace engine {

class Component;
class Engine;

// A read of a streaming-assets file; the engine completes it in a later frame.
struct ReadRequest {
    std::string address;
    bool done = false;
    bool ok = false;
    std::string text;
    std::string error;
};

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    void Invoke(Component& owner, const std::string& method, double delaySeconds);
    void CancelInvoke(Component& owner, const std::string& method);  // empty name: all of them

    // Starts a named method of the owner's class as a routine (a plain method just runs).
    void StartRoutine(Component& owner, const std::string& method);
    // Runs the routine up to its first wait right away, then resumes it in later frames.
    void StartRoutine(Component& owner, Routine routine, const std::string& name);
    void StopRoutines(Component& owner, const std::string& name);  // empty name: all of them
    void Forget(Component& owner);  // the owner is going away

    // Runs what is due at game time `now`: delayed calls first, then routines.
    void RunDue(double now);

    // The earliest game time at which something is due, or a negative number when nothing is
    // waiting on time (routines waiting for a request count as due at once).
    double NextDue() const;
    std::size_t pendingCount() const { return calls_.size() + routines_.size(); }

private:
    struct Call {
        Component* owner;
        std::string method;
        double due;
        unsigned long sequence;
    };
    struct Running {
        Component* owner;
        std::string name;
        Routine routine;
        double wakeAt = 0;
        bool stopped = false;
    };
    void Step(Running& r, double now);

    Engine& engine_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Running>> routines_;
    unsigned long nextSequence_ = 0;
};

}  // namespace engine
