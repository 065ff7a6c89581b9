#pragma once
// What the benchmark measures in the window, handed in by the caller (probes/window_probes.h
// makes them): a renderer around the window's, told of every frame presented, and a clock around
// the loop's. The window runs the same without them.
#include <functional>
#include <memory>

#include "app/desktop/loop_clock.h"
#include "platform/renderer.h"

namespace app {

struct WindowProbes {
    std::function<std::unique_ptr<platform::Renderer>(platform::Renderer& presented)> renderer;
    std::function<std::unique_ptr<LoopClock>(LoopClock& wall)> clock;
};

}  // namespace app
