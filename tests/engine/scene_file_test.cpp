// Scene and template files: what they build, and how broken ones are reported.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/load_context.h"
#include "engine/probe_components.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "support/content_folder.h"

namespace {

// Starts a session on the given scene text and returns the message of the SceneError it throws, or
// "" if it starts. An exception of another type is not caught and fails the calling test.
std::string LoadError(const std::string& scene) {
    testing_support::ContentFolder folder;
    folder.Write("Scenes/Main.json", scene);
    // Lets a scene refer to a picture that exists, so that its error comes from the fault under
    // test.
    folder.WritePicture("Resources/Texture/dot.png", 4, 4);
    auto s = folder.Open();
    try {
        s->Start();
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "";
}

// Syntax errors are placed by line and column, errors of content by a path through the JSON, such
// as /objects/0/components/0/color for the first component of the first object.
TEST(SceneFile, BrokenFilesNameTheFileAndThePlace) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // In the first case the trailing comma is column 26, and the error is placed at the brace
    // after it, column 27, where another key was expected.
    const Case cases[] = {
        {R"({"objects": [{"name": "A",}]})", "Main.json: line 1, column 27"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "/objects/0/components/0: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": "red"}]}]})", "/objects/0/components/0/color: expected a colour"},
        {R"({"objects": [{"name": "A", "rect": {}, "components": [{"type": "Image", "raycastTarget": 1}]}]})", "/objects/0/components/0/raycastTarget: expected true or false"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ScrollRect", "content": "missing/child"}]}]})", "/objects/0/components/0/content: reference \"missing/child\" resolves to nothing"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "speed": 3}]}]})", "component Recorder has no property \"speed\""},
        {R"({"objects": [{"name": "A", "colour": 3}]})", "/objects/0: unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "../../etc/passwd"}]}]})", "no picture \"../../etc/passwd\""},
        {R"({"things": []})", "expected {\"objects\": [...]}"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.scene);
        // Only a part of the message is compared, so its other wording may change. An empty error,
        // from a scene that loaded, fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.scene << "\n  gave: " << error;
        EXPECT_NE(error.find("Main.json"), std::string::npos) << error;
    }
}

TEST(SceneFile, AMissingSceneIsAClearError) {
    testing_support::ContentFolder folder;
    app::SessionOptions o;
    // The folder is empty, so the name given here cannot be found. Opening still succeeds, and the
    // error comes from Start.
    o.scene = "Nowhere";
    auto s = folder.Open(o);
    try {
        s->Start();
        // Reached only if Start returns. Without it, a session that started without a scene would
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const engine::SceneError& e) {
        EXPECT_STREQ(e.what(), "Scenes/Nowhere.json: no such scene");
    }
}

// Two copies of one template go under the same parent, which shows that each keeps the template's
// own numbers and points into itself.
TEST(SceneFile, TemplatesKeepTheirLocalLayoutAndResolveTheirOwnReferences) {
    testing_support::ContentFolder folder;
    folder.WritePicture("Resources/Texture/dot.png", 4, 4);
    // "~/Inner" is looked up from the top of the template and "." is the object that holds the
    // component.
    folder.Write("Resources/Prefab/Row.json", R"({"name": "Row", "rect": {"anchoredPosition": [10, 20], "sizeDelta": [200, 50]},
        "components": [{"type": "ScrollRect", "content": "~/Inner", "viewport": "."}],
        "children": [{"name": "Inner", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "Image", "sprite": "Texture/dot"}]}]})");
    folder.Write("Scenes/Main.json", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "List", "rect": {"anchoredPosition": [0, 100], "sizeDelta": [300, 300]}}]}]})");
    auto s = folder.Open();
    s->Start();
    s->Frames(1);
    auto& e = s->engine();
    auto* list = e.scene().FindByName("List");
    auto* a = e.Instantiate("Prefab/Row", list);
    auto* b = e.Instantiate("Prefab/Row", list);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(list->children().size(), 2u);
    EXPECT_EQ(a->transform().anchoredPosition(), (engine::Vec2{10, 20}));
    // The canvas centre in a 640x1136 screen is (320, 568). The list sits 100 above it, at (320,
    // 668), and the row's own (10, 20) gives (330, 688).
    EXPECT_EQ(a->transform().position(), (engine::Vec3{330, 688, 0}));
    auto* scroll = b->GetComponent<engine::ScrollRect>();
    // The second copy is checked because a reference resolved by name through the whole scene
    // could find the first copy's Inner instead.
    EXPECT_EQ(scroll->content, &b->Find("Inner")->transform()) << "~/ is the copy's own top";
    EXPECT_EQ(b->Find("Inner")->GetComponent<engine::Image>()->sprite->width, 4);
    // A missing template throws; it does not return null.
    EXPECT_THROW(e.Instantiate("Prefab/Missing", list), engine::SceneError);
}

}  // namespace
