// Scene and template files through the engine's loader: any text is built, or refused with a
// SceneError naming the place, and whatever was built wakes, starts and plays two frames.
// The engine runs on its real services with the store in memory; a fixture content folder gives
// the templates and a picture that the input may name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "base/json_file.h"
#include "engine/load_context.h"
#include "engine/scene_loader.h"
#include "content/game_data_manager.h"
#include "platform/common/desktop_host.h"
#include "platform/common/json_lines_analytics.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sqlite/sqlite_settings_store.h"
#include "support/fuzz_support.h"

namespace {

const std::filesystem::path& Content() {
    static const std::filesystem::path root = fuzz::FixtureContent({
        {"Resources/Prefab/Box.json",
         R"({"name": "Box", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image", "sprite": "Texture/Dot"}, {"type": "Button"}],
             "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "盒子"}]}]})"},
        {"Resources/Prefab/Loop.json", R"({"name": "Loop", "template": "Prefab/Loop"})"},
        {"Resources/Prefab/Broken.json", R"({"name": "Broken", "components": [)"},
        {"Resources/Texture/Dot.png", fuzz::SmallPng()},
    });
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json tree;
    try {
        tree = engine::ParseJson(text, "Scenes/Fuzz.json");
    } catch (const engine::JsonError& e) {
        engine::Log::Get().Error(e.what());  // as the engine reports a broken file
        fuzz::CheckAndForgetLog();
        return 0;
    }
    GameDataManager::Instance().jsonDataList.clear();
    platform::SqliteSettingsStore store(":memory:", nullptr);
    platform::DesktopHost host("English", false);
    platform::SdlImageCodec images;
    platform::JsonLinesAnalytics analytics{std::filesystem::path()};
    engine::EngineOptions options;
    options.contentRoots = {Content()};
    {
        engine::Engine e({&store, &host, &images, nullptr, &analytics, nullptr}, options);
        try {
            engine::BuildScene(e, tree, "Scenes/Fuzz.json");
        } catch (const engine::SceneError& error) {
            e.ReportError(error.what());
        }
        try {  // the same text as a template, under the first root when there is one
            engine::GameObject* parent = e.scene().roots().empty() ? nullptr : e.scene().roots().front().get();
            engine::BuildTree(e, tree, parent, "Prefab/Fuzz");
        } catch (const engine::SceneError& error) {
            e.ReportError(error.what());
        }
        e.Frame(1.0 / 60);
        e.Frame(1.0 / 60);
    }
    GameDataManager::Instance().jsonDataList.clear();
    fuzz::CheckAndForgetLog();
    return 0;
}
