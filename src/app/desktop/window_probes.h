#pragma once
// What the benchmark measures in the window, handed in by the caller (probes/window_probes.h
// makes it): once the session has started, its probes are attached to the session's frame
// hooks (frame_hooks.h), which the window's loop calls. The window runs the same without them.
#include <functional>

namespace app {

class Session;

using WindowProbes = std::function<void(Session&)>;

// The shell's own start followed by the probes' attaching, as one `ShellHooks::started`.
inline std::function<void(Session&)> ThenAttach(std::function<void(Session&)> started, WindowProbes probes) {
    if (!probes) return started;
    return [started = std::move(started), probes = std::move(probes)](Session& s) {
        if (started) started(s);
        probes(s);
    };
}

}  // namespace app
