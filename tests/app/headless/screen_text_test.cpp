// What the page's live region reads: the screen the player is on, and only that one, as the
// player walks from the splash to a question and its verdict.
#include "app/headless/screen_text.h"

#include <gtest/gtest.h>

#include "app/loop/session.h"
#include "app/loop/command_line.h"
#include "app/headless/state_report.h"

namespace {

// Taps the middle of the target's dumped rect, read as x, y, width and height: 100, 200, 50, 20
// would be tapped at 125, 210. The target must exist, as the result is dereferenced at once. The
// half second lets the game react before the next step.
void TapObject(app::Session& s, const std::string& target) {
    auto rect = app::DumpObject(s, *app::ResolveTarget(s, target))["rect"];
    s.Tap(float(rect[0]) + float(rect[2]) / 2, float(rect[1]) + float(rect[3]) / 2);
    s.Wait(0.5);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ScreenText, ReadsTheTopScreenOnly) {
    app::SessionOptions options;
    options.contentRoots = {app::ShippedData()};
    options.systemLanguage = "English";
    app::Session s(options);
    s.Start();
    s.Frames(2);
    EXPECT_TRUE(Has(app::ScreenText(s), "Spot the clue. Find the truth.")) << app::ScreenText(s);  // the splash
    // Long enough for the splash to be gone, fade included.
    s.Wait(2);
    const std::string start = app::ScreenText(s);
    EXPECT_FALSE(Has(start, "Spot the clue. Find the truth.")) << "the faded splash is not read: " << start;
    EXPECT_FALSE(start.empty());

    TapObject(s, "StartGamePanel:bg/StartBtn");
    TapObject(s, "StageStrart");
    const std::string question = app::ScreenText(s);
    EXPECT_TRUE(Has(question, "The Broken Window")) << question;
    // Shows the text really changed, so a stale start screen can't pass.
    EXPECT_NE(question, start);

    TapObject(s, "QuestionPanel:bg/ShowTextBG/CloseBtn");
    TapObject(s, "GamePanel:Tutorial");
    // The spot is given in the picture's coordinates and converted, so the tap doesn't depend on
    // where the layout puts the picture.
    const engine::Vec2 spot = app::PictureToScreen(s, -150, 75);
    s.Tap(spot.x, spot.y);
    TapObject(s, "GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
    // Comes on top of the half second in TapObject, so the verdict is read 1.6 seconds after the
    // tap.
    s.Wait(1.1);
    const std::string verdict = app::ScreenText(s);
    EXPECT_FALSE(Has(verdict, "The Broken Window")) << "the verdict, not the question under it: " << verdict;
    EXPECT_NE(verdict, question);
    EXPECT_FALSE(verdict.empty());
}

}  // namespace
