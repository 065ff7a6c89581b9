/*
 * Gives the script driver its native instruments: screenshots drawn offscreen from the session's
 * current scene, and a frame probe that may be absent. The driver gets both through the
 * DriverInstruments interface.
 */
#include "app/headless/driver_instruments.h"

#include "app/headless/headless_run.h"
#include "app/loop/session.h"
#include "engine/render/draw_list_builder.h"
#include "platform/sdl/offscreen_renderer.h"
#include "probes/first_frame_report.h"
#include "probes/frame_probe.h"

namespace app {

// Runs no engine frame, so the picture shows the scene as the last frame left it.
bool WriteScreenshot(Session& s, const std::string& file) {
    auto list = engine::BuildDrawList(s.engine().scene(), s.options().width, s.options().height);
    platform::OffscreenRenderer renderer;
    renderer.Render(list);
    FirstFramePresented();  // drawn; the PNG is the driver's business
    return renderer.SavePng(file);
}

namespace {

class NativeDriverInstruments : public DriverInstruments {
public:
    explicit NativeDriverInstruments(Session& session) : probe_(FrameProbe::FromEnvironment(session)) {}
    ScreenshotWriter screenshots() const override { return WriteScreenshot; }
    // Having no probe counts as success; otherwise the result is whether its report was written.
    bool Finish() override { return !probe_ || probe_->Write(); }

private:
    std::unique_ptr<FrameProbe> probe_;
};

}  // namespace

std::unique_ptr<DriverInstruments> AttachInstruments(Session& session, bool reportFirstFrame) {
    if (reportFirstFrame) ArmFirstFrameReport();
    return std::make_unique<NativeDriverInstruments>(session);
}

}  // namespace app
