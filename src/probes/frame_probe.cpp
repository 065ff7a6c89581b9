/*
 * Measures and draws session frames through two hooks: Before reads the thread's CPU clock, After
 * builds the draw list, renders it offscreen if it differs from the last one rendered, and records
 * the time used. The records gather in memory until Write puts them in the file with the
 * renderer's picture lists and the process's memory figures. Write has to be called explicitly, as
 * the destructor only takes the hooks off the session.
 */
#include "probes/frame_probe.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "probes/first_frame_report.h"
#include "app/loop/session.h"
#include "engine/render/draw_list_builder.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_image_codec.h"

namespace app {

static double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A "VmHWM:"-style line of /proc/self/status in kB, or -1.
static long StatusKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    // The colon is part of the match, so a longer name with the same start is passed over. strtol
    // skips the blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120.
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::strtol(line.c_str() + key.size() + 1, nullptr, 10);
    return -1;
}

FrameProbe::FrameProbe(Session& session, std::string file)
    : session_(session), file_(std::move(file)), renderer_(std::make_unique<platform::OffscreenRenderer>()) {
    session_.SetFrameHooks({.before = [this] { Before(); }, .after = [this] { After(); }});
}

// The hooks capture `this`, so they must leave the session before the probe is gone.
FrameProbe::~FrameProbe() { session_.SetFrameHooks({}); }

std::unique_ptr<FrameProbe> FrameProbe::FromEnvironment(Session& session) {
    const char* file = std::getenv("PINPOINT_FRAME_TIMES");
    if (!file || !*file) return nullptr;
    return std::make_unique<FrameProbe>(session, file);
}

void FrameProbe::Before() { start_ = ThreadCpu(); }

void FrameProbe::After() {
    platform::DrawList list = engine::BuildDrawList(session_.engine().scene(), session_.options().width, session_.options().height);
    // The flag makes the first frame count as changed even when its list equals the default-made
    // `shown_`.
    const bool draw = !anyShown_ || list != shown_;
    if (draw) {
        renderer_->Render(list);
        FirstFramePresented();
        shown_ = std::move(list);
        anyShown_ = true;
    }
    // The clock is read after any rendering, so an undrawn frame still carries the cost of
    // building and comparing its list.
    frames_.push_back({session_.engine().frameCount(), ThreadCpu() - start_, draw});
}

bool FrameProbe::Write() const {
    nlohmann::ordered_json out;
    nlohmann::json frames = nlohmann::json::array();
    for (const Frame& f : frames_) frames.push_back({f.number, f.cpu, f.drawn ? 1 : 0});
    out["frames"] = std::move(frames);
    const std::vector<std::string> drawn = renderer_->DrawnPictures();
    // The set drops repeats, so a picture drawn several times is listed and counted once, in name
    // order.
    const std::set<std::string> files(drawn.begin(), drawn.end());
    platform::SdlImageCodec codec;
    nlohmann::json pictures = nlohmann::json::array();
    long long bytes = 0;
    for (const std::string& file : files) {
        auto size = codec.ReadSize(file);
        // A picture whose size cannot be read is missing from both the list and the byte total.
        if (!size) continue;
        pictures.push_back({{"file", file}, {"width", size->first}, {"height", size->second}});
        // 4LL makes the product long long before it can overflow an int; a 1000 by 500 picture
        // adds 2000000.
        bytes += 4LL * size->first * size->second;
    }
    out["onScreenPictures"] = std::move(pictures);
    out["onScreenPictureBytes"] = bytes;
    out["cachedPictures"] = renderer_->CachedPictures();
    out["peakRssKb"] = StatusKb("VmHWM");
    out["rssKb"] = StatusKb("VmRSS");
    std::ofstream file(file_);
    file << out.dump(1) << "\n";
    // A failed open also leaves the stream in a failed state, so this one test covers opening and
    // writing.
    if (!file) {
        std::fprintf(stderr, "pinpoint: cannot write the frame times to %s\n", file_.c_str());
        return false;
    }
    return true;
}

}  // namespace app
