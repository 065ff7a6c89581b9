// The game in a web page: one session on the page's canvas, played by the page's touches, mouse
// and keys, saving to the browser's local storage. The page (site/pinpoint.js) calls these.
#include <memory>
#include <string>

#include "app/headless/script_driver.h"
#include "app/headless/screen_text.h"
#include "app/headless/state_report.h"
#include "app/headless/tap_reach.h"
#include "app/loop/session.h"
#include "app/web/web_loop.h"
#include "base/log.h"
#include "engine/load_context.h"
#include "engine/scene_load.h"
#include "platform/common/desktop_host.h"
#include "platform/locale_language.h"
#include "screens/start/varo_kai_shi_image.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/local_storage_place.h"
#include "platform/web/web_audio_device.h"
#include "platform/web/web_includes.h"

EM_JS(void, pp_page_notice, (const char* text), { Module.notice(UTF8ToString(text)); });
// The page shares a text through the browser's share sheet where there is one, else the clipboard: 1 when the clipboard.
EM_JS(int, pp_page_share, (const char* text), { return Module.share(UTF8ToString(text)) ? 1 : 0; });
// The page's address asks for the stand-in activity with its placeholder ads ("?standin", for
// testing the ad flows); a player's page has no ad network.
EM_JS(int, pp_page_wants_standin, (), { return new URLSearchParams(location.search).has('standin') ? 1 : 0; });
EM_JS(void, pp_console_analytics, (const char* line), { console.info("analytics " + UTF8ToString(line)); });

namespace {

struct WebGame {
    platform::WebAudioDevice audio;  // outlives the session, whose sources it plays
    platform::CanvasRenderer renderer;
    std::unique_ptr<app::Session> session;
    std::unique_ptr<engine::SceneLoad> load;  // while the scene loads
    std::unique_ptr<app::WebLoop> loop;
    double startedAt = 0;
    bool forceRedraw = false;
};

WebGame* game = nullptr;

// Where the save lives in the browser's local storage.
constexpr const char* kStorageKey = "pinpoint.settings";

}  // namespace

extern "C" {

// Sets the game up on the page's canvas; its scene then loads in steps (pp_web_load). `locale`:
// the browser's first language ("zh-TW", "ru-RU").
EMSCRIPTEN_KEEPALIVE void pp_web_start(int width, int height, const char* locale, unsigned seed, int forceRedraw, double now) {
    game = new WebGame;
    game->startedAt = now;
    game->forceRedraw = forceRedraw != 0;
    app::SessionOptions o;
    o.contentRoots.push_back("/data");
    o.width = width;
    o.height = height;
    o.seed = seed;
    o.systemLanguage = platform::LanguageFromLocale(locale);
    o.openAddresses = true;
    o.adNetwork = pp_page_wants_standin() != 0;
    o.audio = &game->audio;
    o.store = [] {
        // The game tells the player in their language that progress is not kept (WritesKept).
        auto report = [](const std::string& line) { engine::Log::Get().Error(line); };
        return std::make_unique<platform::SnapshotSettingsStore>(std::make_unique<platform::LocalStoragePlace>(kStorageKey), report);
    };
    game->session = std::make_unique<app::Session>(std::move(o));
    game->session->host().SetSharing([](const std::string& text) { return pp_page_share(text.c_str()) != 0; });
#ifndef NDEBUG
    game->session->analytics().SetEcho([](const std::string& line) { pp_console_analytics(line.c_str()); });
#endif
    game->load = std::make_unique<engine::SceneLoad>(game->session->engine(), game->session->options().scene);
}

// The scene's next loading step, each a task of the page's own so that the browser draws and
// takes input between them: 1 while steps remain, 0 when the game runs, -1 when its scene is
// missing or broken (said on the page).
EMSCRIPTEN_KEEPALIVE int pp_web_load() {
    if (!game || !game->load) return game && game->loop ? 0 : -1;
    try {
        if (game->load->Next()) return 1;
    } catch (const engine::SceneError& e) {
        game->load.reset();
        pp_page_notice(e.what());
        return -1;
    }
    game->load.reset();
    // The first frame is the page's next step, a task of its own too.
    game->loop = std::make_unique<app::WebLoop>(*game->session, game->renderer, game->startedAt, game->forceRedraw);
    return 0;
}

// A touch in canvas pixels (origin top-left): kind 0 down, 1 move, 2 up, 3 cancel.
EMSCRIPTEN_KEEPALIVE void pp_web_touch(int kind, int id, float x, float y) {
    if (!game || !game->loop) return;
    const float height = float(game->session->options().height);
    game->loop->Touch(platform::TouchEvent{platform::TouchEvent::Kind(kind), id, x, height - y});
}

// The mouse's pinch in canvas pixels: kind 0 wheel (`value` steps), 1 a ctrl+drag begins,
// 2 it moves (`value`: the pointer's rise in pixels), 3 it ends.
EMSCRIPTEN_KEEPALIVE void pp_web_mouse_pinch(int kind, float x, float y, float value) {
    if (!game || !game->loop) return;
    platform::SyntheticPinch& pinch = game->loop->pinch();
    const platform::Point at{x, float(game->session->options().height) - y};
    switch (kind) {
        case 0: pinch.Wheel(at, int(value)); break;
        case 1: pinch.BeginDrag(at); break;
        case 2: pinch.DragBy(value); break;
        default: pinch.EndDrag(); break;
    }
}

EMSCRIPTEN_KEEPALIVE void pp_web_key(const char* name) {
    if (game && game->loop) game->loop->Key(name);
}

// The page's own splash was on screen for `seconds` before the game's first frame: it counts
// toward the game's splash second.
EMSCRIPTEN_KEEPALIVE void pp_web_splash_shown(double seconds) {
    if (!game || !game->loop) return;
    if (engine::GameObject* splash = game->session->engine().scene().FindByPath("/Canvas/StartImage"))
        if (auto* s = splash->GetComponent<Varo::VaroKaiShiImage>()) s->ShownFor(seconds);
}

// The canvas took a new size in pixels (a resize, a turn): the game lays itself out for it.
EMSCRIPTEN_KEEPALIVE void pp_web_resize(int width, int height) {
    if (!game || !game->loop || width <= 0 || height <= 0) return;
    game->session->Resize(width, height);
    game->loop->Redraw();
}

// What a screen reader says of the screen the player is on: {"panel": its name, "text": its texts}.
EMSCRIPTEN_KEEPALIVE const char* pp_web_screen_text() {
    static std::string text;
    if (!game || !game->loop) return "null";
    text = nlohmann::json{{"panel", app::TopPanelName(*game->session)}, {"text", app::ScreenText(*game->session)}}.dump();
    return text.c_str();
}

// 1 when a tap at the centre of TARGET (as the driver names it) would reach it now.
EMSCRIPTEN_KEEPALIVE int pp_web_reaches(const char* target) {
    if (!game || !game->loop) return 0;
    try {
        engine::GameObject* object = app::ResolveTarget(*game->session, target);
        return object && app::TapReaches(*game->session, *object) ? 1 : 0;
    } catch (const app::ScriptError&) {
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE void pp_web_redraw() {
    if (game && game->loop) game->loop->Redraw();
}

// Seconds until the page should call again: 0 the next animation frame, -1 only after input,
// -2 never (the game is over).
EMSCRIPTEN_KEEPALIVE double pp_web_step(double now) {
    if (!game || !game->loop) return app::WebLoop::kEnded;
    return game->loop->Step(now);
}

// Another tab of the game changed the page's storage: its save is taken in (the next frame shows
// what it reached).
EMSCRIPTEN_KEEPALIVE void pp_web_storage_changed() {
    if (!game || !game->session) return;
    if (auto* store = dynamic_cast<platform::SnapshotSettingsStore*>(&game->session->store())) store->Reload();
}

// The driver's `state` of the game, for the page's test hook.
EMSCRIPTEN_KEEPALIVE const char* pp_web_state() {
    static std::string text;
    if (!game || !game->loop) return "null";
    nlohmann::ordered_json state = app::StateReport(*game->session);
    state["quit"] = game->session->quit();
    text = state.dump();
    return text.c_str();
}

// The driver's `dump TARGET` and the screen point of the clue picture's (x, y), for the test hook:
// null when there is no such target or picture.
EMSCRIPTEN_KEEPALIVE const char* pp_web_dump(const char* target) {
    static std::string text;
    text = "null";
    if (!game || !game->loop) return text.c_str();
    try {
        if (engine::GameObject* object = app::ResolveTarget(*game->session, target)) text = app::DumpObject(*game->session, *object).dump();
    } catch (const app::ScriptError&) {
    }
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pp_web_picture_point(float x, float y) {
    static std::string text;
    text = "null";
    if (!game || !game->loop) return text.c_str();
    try {
        const engine::Vec2 at = app::PictureToScreen(*game->session, x, y);
        text = nlohmann::json::array({at.x, at.y}).dump();
    } catch (const app::ScriptError&) {
    }
    return text.c_str();
}

}  // extern "C"
