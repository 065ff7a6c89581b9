#pragma once
// The performance benchmark's probe of headless runs (bench/run, PINPOINT_FRAME_TIMES=FILE).
// After every frame the session runs, the frame is drawn offscreen at the screen size, as the
// window draws it (only when its picture changed), and the main thread's CPU time of the frame
// and its drawing is noted. When the run ends, FILE gets one JSON object:
//   "frames": [[frame number, CPU seconds, 1 when drawn], ...],
//   "onScreenPictures": [{"file", "width", "height"}, ...]  the last frame's distinct pictures,
//   "onScreenPictureBytes": their decoded size (width * height * 4 each),
//   "cachedPictures": [...]  the pictures the renderer still holds decoded,
//   "peakRssKb", "rssKb": VmHWM and VmRSS of the process at the end.
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace platform {
class OffscreenRenderer;
}

namespace app {

class Session;

class FrameProbe {
public:
    // Hooks itself into the session's frames; call Write() before the session ends.
    FrameProbe(Session& session, std::string file);
    ~FrameProbe();
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;

    // A probe when PINPOINT_FRAME_TIMES names a file, else nothing.
    static std::unique_ptr<FrameProbe> FromEnvironment(Session& session);

    // False (and a line on standard error) when the file cannot be written.
    bool Write() const;

private:
    struct Frame {
        long number;
        double cpu;
        bool drawn;
    };
    void Before();
    void After();

    Session& session_;
    std::string file_;
    std::unique_ptr<platform::OffscreenRenderer> renderer_;
    platform::DrawList shown_;
    bool anyShown_ = false;
    double start_ = 0;
    std::vector<Frame> frames_;
};

}  // namespace app
