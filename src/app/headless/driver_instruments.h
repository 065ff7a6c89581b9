#pragma once
// What the native build adds to a driver run: PNG screenshots drawn by the window's renderer and
// the benchmark's frame probe (bench/run). The web build's driver has neither.
#include <memory>
#include <string>

namespace app {

class Session;

class DriverInstruments {
public:
    using ScreenshotWriter = bool (*)(Session&, const std::string& file);
    virtual ~DriverInstruments() = default;
    virtual ScreenshotWriter screenshots() const = 0;
    // The run ended; false when a probe could not write its file.
    virtual bool Finish() = 0;
};

// Hooked into the session before it starts (the first-frame report armed when asked for);
// null when the build has no instruments.
std::unique_ptr<DriverInstruments> AttachInstruments(Session& session, bool reportFirstFrame);

}  // namespace app
