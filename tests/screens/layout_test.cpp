// The shipped scene laid out on four screen shapes (480x800, 640x1136, 9:16; 768x1024, 3:4;
// 1080x2340, 9:19.5), read from the scene's own rectangles: every tappable control is at least
// 64 design units both ways, nothing tappable lies off the screen (but list entries, which
// scroll), the game screen's toolbar hangs from the top edge and the banner strips stand on the
// bottom edge with the picture between them, the dialogs keep clear of the toolbar's labels, and
// the backgrounds cover the whole screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_interface.h"
#include "ads/gdt_ad.h"
#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/game_object.h"
#include "engine/pointer_events.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "support/content_folder.h"

namespace {

constexpr float kMinTap = 64;  // design units
constexpr float kSlack = 0.5f;  // pixels

// A rectangle in screen pixels, origin bottom-left, y up.
struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

Box BoxOf(engine::GameObject& o) {
    engine::Transform& t = o.transform();
    engine::Vec2 min = t.rectMin(), size = t.rectSize();
    engine::Vec3 a = t.TransformPoint({min.x, min.y, 0}), b = t.TransformPoint({min.x + size.x, min.y + size.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Tappable(const engine::GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<engine::Button*>(c.get()) || dynamic_cast<engine::IPointerClickHandler*>(c.get())) return true;
    return false;
}

bool InList(const engine::GameObject& o) {
    for (const engine::GameObject* p = o.parent(); p; p = p->parent())
        if (auto* scroll = p->GetComponent<engine::ScrollRect>(); scroll && o.path().rfind(p->path() + "/Viewport/Content/", 0) == 0)
            return true;
    return false;
}

void Collect(engine::GameObject& o, std::vector<engine::GameObject*>& out) {
    if (!o.activeSelf() && o.name() != "Tutorial" && o.name() != "LockImage" && o.name() != "bg" && o.parent() &&
        o.parent()->name() != "StandinActivity")
        return;  // inactive parts that never show; the tutorial, lock covers and ads do
    if (Tappable(o)) out.push_back(&o);
    for (auto& child : o.children()) Collect(*child, out);
}

struct Shape {
    int width, height;
};

class Layout : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        GameDataManager::Instance().jsonDataList.clear();
        app::SessionOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.systemLanguage = "English";
        s = folder.Open(options, true);
        s->Start();
        s->Wait(2.5);
        scale = std::min(options.width / 640.0f, options.height / 1136.0f);
        W = float(options.width);
        H = float(options.height);
        // Fill what the game fills only when asked: the section list's rows, the log's lines, and
        // the stand-in's ads with their close buttons.
        s->engine().events().ClickControl(*Find("ChoiceLevelPanel:Stage Scroll View/Viewport/Content/Stage1/ContinueBtn"));
        UIGameManager::Instance().OpenPanel(PanelName::LogPanel);
        ads::AdmobInterface::instance->ShowBanner();
        platform::JavaRef jo = ads::AdmobInterface::instance->gdt->jo;
        ASSERT_TRUE(jo);
        s->activity()->CallVoidMethod(jo, "ShowInters", {});
        s->activity()->CallVoidMethod(jo, "ShowReward", {});
        s->Frames(2);
    }
    void TearDown() override {
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();
    }
    engine::GameObject* Find(const std::string& target) {
        engine::GameObject* o = app::ResolveTarget(*s, target);
        EXPECT_NE(o, nullptr) << target;
        return o;
    }
    Box At(const std::string& target) { return BoxOf(*Find(target)); }

    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> s;
    float scale = 1, W = 0, H = 0;
};

TEST_P(Layout, EveryControlIsBigEnoughAndOnTheScreen) {
    std::vector<engine::GameObject*> controls;
    for (auto& root : s->engine().scene().roots()) Collect(*root, controls);
    ASSERT_GT(controls.size(), 60u);
    for (engine::GameObject* c : controls) {
        Box b = BoxOf(*c);
        SCOPED_TRACE(c->path());
        EXPECT_GE(b.width(), kMinTap * scale - kSlack);
        EXPECT_GE(b.height(), kMinTap * scale - kSlack);
        EXPECT_GE(b.left, -kSlack);
        EXPECT_LE(b.right, W + kSlack);
        if (InList(*c)) continue;  // entries scroll into view
        EXPECT_GE(b.bottom, -kSlack);
        EXPECT_LE(b.top, H + kSlack);
    }
}

TEST_P(Layout, ToolbarAtTheTopBannerAtTheBottomPictureBetween) {
    float toolbarBottom = H;
    for (const char* name : {"BackBtn", "LogBtn", "HintBtn", "QuestionBtn", "ConfigBtn"}) {
        Box b = At(std::string("GamePanel:UI/") + name);
        SCOPED_TRACE(name);
        EXPECT_LE(H - b.top, 24 * scale);  // hung from the top edge
        toolbarBottom = std::min(toolbarBottom, b.bottom);
    }
    Box banner = BoxOf(*s->engine().scene().FindByPath("/StandinActivity/Banner"));
    EXPECT_NEAR(banner.bottom, 0, kSlack);
    for (const char* strip : {"WrongPanel:AdBG", "WaitPanel:Ad", "ConfigPanel:AdBG"}) {
        SCOPED_TRACE(strip);
        EXPECT_NEAR(At(strip).bottom, 0, kSlack);
    }
    Box picture = At("GamePanel:UI/GameImageMask");
    EXPECT_LE(picture.top, toolbarBottom + kSlack);
    EXPECT_GE(picture.bottom, At("GamePanel:UI/Tip").top - kSlack);
    EXPECT_GE(At("GamePanel:UI/Tip").bottom, banner.top - kSlack);
    // The dialogs over the game keep clear of the toolbar's labels.
    for (const char* dialog : {"RigthtPanel:Card", "NotPanel:Card", "WrongPanel:Card", "WaitPanel:Card", "ProgressCard:Card",
                               "QuestionPanel:bg/ShowTextBG", "HintPanel:bg/HintBg", "LogPanel:bg/ShowTextBG",
                               "ConfigPanel:bg/IsConfigBG", "SectionPanel:bg/Card"}) {
        SCOPED_TRACE(dialog);
        EXPECT_LE(At(dialog).top, toolbarBottom + kSlack);
    }
}

TEST_P(Layout, BackgroundsCoverTheWholeScreen) {
    for (const char* background : {"GamePanel:Backdrop", "SolvePanel:Backdrop", "ChoiceLevelPanel:Backdrop",
                                   "StartGamePanel:bg", "StageStrart", "StartImage"}) {
        Box b = At(background);
        SCOPED_TRACE(background);
        EXPECT_LE(b.left, kSlack);
        EXPECT_LE(b.bottom, kSlack);
        EXPECT_GE(b.right, W - kSlack);
        EXPECT_GE(b.top, H - kSlack);
    }
}

INSTANTIATE_TEST_SUITE_P(FourShapes, Layout,
                         ::testing::Values(Shape{480, 800}, Shape{640, 1136}, Shape{768, 1024}, Shape{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
