// The game screen held sideways: the picture at its full height on the left, the question (or
// the tip) beside it and the toolbar in a column at the right edge, every one of them answering
// taps where it is drawn; turned back, the portrait layout returns as it was.
#include <gtest/gtest.h>

#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "app/headless/state_report.h"
#include "core/base_panel.h"
#include "core/ui_game_manager.h"

namespace {

struct Box {
    float x, y, w, h;  // screen pixels, top-left origin
};

Box RectOf(app::Session& s, const std::string& target) {
    auto r = app::DumpObject(s, *app::ResolveTarget(s, target))["rect"];
    return {float(r[0]), float(r[1]), float(r[2]), float(r[3])};
}

void TapObject(app::Session& s, const std::string& target) {
    const Box b = RectOf(s, target);
    s.Tap(b.x + b.w / 2, b.y + b.h / 2);
    s.Wait(0.5);
}

bool Shown(PanelName name) { return UIGameManager::Instance().GetPanel<BasePanel>(name).IsShow(); }

// The first question answered right on the picture as it is drawn now.
void AnswerFirstQuestion(app::Session& s) {
    const engine::Vec2 spot = app::PictureToScreen(s, -150, 75);
    s.Tap(spot.x, spot.y);
    TapObject(s, "GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
    s.Wait(1.1);
}

TEST(LandscapeLayout, ThePictureStandsAtFullHeightBesideTheToolbarAndTip) {
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = "English";
    options.width = 2532;  // a phone held sideways
    options.height = 1170;
    app::Session s(options);
    s.Start();
    s.Wait(2.5);
    TapObject(s, "StartGamePanel:bg/StartBtn");
    TapObject(s, "StageStrart");
    TapObject(s, "QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapObject(s, "GamePanel:Tutorial");

    const Box picture = RectOf(s, "GamePanel:UI/GameImageMask");
    EXPECT_NEAR(picture.h, 1170.f, 1.f) << "the picture at the screen's full height";
    EXPECT_NEAR(picture.y, 0.f, 1.f);
    EXPECT_LT(picture.x + picture.w, 2532.f / 2) << "on the left";
    const Box band = RectOf(s, "GamePanel:UI/QuestionBand");
    EXPECT_GT(band.x, picture.x + picture.w) << "the question beside the picture";
    float above = -1;
    for (const char* button : {"BackBtn", "LogBtn", "HintBtn", "QuestionBtn", "ConfigBtn"}) {
        const Box b = RectOf(s, std::string("GamePanel:UI/") + button);
        EXPECT_GT(b.x, band.x + band.w) << button << " beside the question";
        EXPECT_LE(b.x + b.w, 2532.f) << button << " on the screen";
        EXPECT_GT(b.y, above) << button << " in a column, top to bottom";
        above = b.y + b.h;
    }
    EXPECT_LE(above, 1170.f);
    AnswerFirstQuestion(s);
    EXPECT_TRUE(Shown(PanelName::RigthtPanel)) << "a tap on the picture as drawn sideways is judged there";

    // Turned upright on the next question: the portrait layout, and its taps, as ever.
    TapObject(s, "RigthtPanel:CloseBtn");
    TapObject(s, "SolvePanel:NextBtn");
    TapObject(s, "QuestionPanel:bg/ShowTextBG/CloseBtn");
    s.Resize(1170, 2532);
    s.Frames(1);
    const Box upright = RectOf(s, "GamePanel:UI/GameImageMask");
    EXPECT_NEAR(upright.x + upright.w / 2, 1170.f / 2, 1.f) << "the picture keeps the middle";
    EXPECT_GT(upright.y, RectOf(s, "GamePanel:UI/ConfigBtn").y + RectOf(s, "GamePanel:UI/ConfigBtn").h) << "under the toolbar";
    TapObject(s, "GamePanel:UI/ConfigBtn");
    EXPECT_TRUE(Shown(PanelName::ConfigPanel)) << "the settings open from their button where it is drawn now";
    EXPECT_EQ(s.engine().log().TakeErrors(), std::vector<std::string>{});
}

}  // namespace
