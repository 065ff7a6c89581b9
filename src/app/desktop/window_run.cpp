#include "app/desktop/window_run.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "app/desktop/desktop_loop.h"
#include "app/desktop/deferred_audio.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/redraw_request.h"
#include "app/desktop/startup_sequence.h"
#include "app/desktop/loop_clock.h"
#include "app/loop/session.h"
#include "app/loop/shipped_data.h"
#include "platform/common/desktop_host.h"
#include "engine/load_context.h"
#include "platform/sdl/late_libraries.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_renderer.h"

namespace app {

// A display to show the window on, or a video driver asked for by name (SDL's offscreen driver
// draws the window without any display).
static bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (display && *display) || (wayland && *wayland) || (driver && *driver);
}

static bool EnvironmentFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

// When the display cannot be reached SDL falls back on drivers that show nothing; those are
// taken only when asked for by name.
static bool ShowsWindows(const char* driver) {
    if (!driver) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && SDL_strcasecmp(asked, driver) == 0) return true;
    return SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0;
}

// SDL's video and events for the lifetime of the window.
struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Quit();
    }
};

static SessionOptions WindowSessionOptions(const CommandLine& c, const std::filesystem::path& shipped, const std::filesystem::path& save,
                                           platform::AudioDevice& audio) {
    SessionOptions o;
    if (c.data) o.contentRoots.push_back(*c.data);
    o.contentRoots.push_back(shipped);
    o.saveDir = save;
    o.width = c.width;
    o.height = c.height;
    // A player's game is not replayed: a fresh seed unless one is asked for.
    o.seed = c.seed ? *c.seed : std::random_device{}();
    o.systemLanguage = c.systemLanguage;
    o.debugKeys = c.debugKeys;
    // A player's window has no ad network: no ads, and the answer after a confirmation.
    const ActivityChoice activity = ChooseActivity(c, CommandLine::Activity::NoAds);
    o.activity = activity.activity;
    o.adNetwork = activity.adNetwork;
    o.openAddresses = true;
    o.audio = &audio;
    return o;
}

// Scripted runs (bench/run) close the window after a while, as the player's closing it would:
// the timer's quit event also wakes an idle wait.
static Uint32 PushQuit(Uint32, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

int RunWindow(const CommandLine& c, const ShellHooks& hooks) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "pinpoint: there is no display to open a window on (DISPLAY is not set).\n"
                     "Run it on a desktop, under Xvfb, or headless: pinpoint --headless --script FILE\n");
        return 1;
    }
    const std::filesystem::path save = c.save ? *c.save : UserSaveFolder();
    std::error_code ec;
    std::filesystem::create_directories(save, ec);
    if (ec) {
        std::fprintf(stderr, "pinpoint: cannot make the save folder \"%s\": %s\n", save.string().c_str(), ec.message().c_str());
        return 1;
    }

    SdlVideo video;
    if (!video.ok || !ShowsWindows(SDL_GetCurrentVideoDriver())) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "pinpoint: cannot open a window: the display \"%s\" cannot be reached%s%s\n", display ? display : "",
                     video.ok ? "" : ": ", video.ok ? "" : SDL_GetError());
        return 1;
    }
    // Started from the desktop's menu, the player sees no standard error: a missing data folder
    // is told in a box before any window opens.
    std::filesystem::path shipped;
    try {
        shipped = ShippedData();
    } catch (const ShippedDataMissing& e) {
        std::fprintf(stderr, "pinpoint: %s\n", e.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pinpoint", e.what(), nullptr);
        return 2;
    }
    try {
        DesktopWindow window(hooks.title.empty() ? "Pinpoint" : hooks.title, c.width, c.height, c.fullscreen);
        // Outlives the session, whose sources it plays; opened once the splash is whole (below).
        DeferredAudio audio([] { return std::make_unique<platform::SdlAudioDevice>(); });
        SessionOptions options = WindowSessionOptions(c, shipped, save, audio);
        if (hooks.options) hooks.options(options);
        Session session(options);
        // A shared text goes to the desktop's clipboard.
        session.host().SetSharing([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
        session.Start();
        if (hooks.started) hooks.started(session);
        // The window's frames do not wait for the text libraries: until they are open the texts
        // are left out, and their arrival has the loop draw the picture again, with them.
        RedrawRequests redraw;
        platform::SdlRenderer drawer(window.renderer(), platform::LateLibrariesLoaded);
        // What follows the first frame, in order (startup_sequence.h): the text and picture
        // libraries once the player sees the splash, sound once the splash has its texts.
        StartupSequence startup({{{},
                                  [ask = redraw.Asker()] {
                                      platform::StartLoadingLateLibraries();
                                      platform::WhenLateLibrariesLoaded(ask);
                                  }},
                                 {platform::LateLibrariesLoaded, [&audio] { audio.Open(); }}});
        if (c.exitAfter > 0) SDL_AddTimer(Uint32(c.exitAfter * 1000), PushQuit, nullptr);
        SdlLoopClock clock;
        LoopOptions loopOptions;
        loopOptions.forceRedraw = c.forceRedraw || EnvironmentFlag("PINPOINT_FORCE_REDRAW");
        loopOptions.vsync = window.vsync();
        DesktopLoop loop(session, drawer, window.View(), clock, loopOptions, std::move(startup));
        loop.Run();
    } catch (const WindowError& e) {
        std::fprintf(stderr, "pinpoint: %s\n", e.what());
        return 1;
    } catch (const engine::SceneError& e) {
        std::fprintf(stderr, "pinpoint: %s\n", e.what());
        return 2;
    }
    return 0;
}

}  // namespace app
