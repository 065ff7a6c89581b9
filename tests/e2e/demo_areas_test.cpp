// The demo played through with taps where a player would put them: for every one of its
// questions a tap far from the object it asks for is wrong, and a tap on the object's far side
// (not on its answer point) is right. The questions' areas come from the drawings themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/loop/command_line.h"
#include "app/loop/session.h"
#include "app/headless/state_report.h"
#include "content/answer_judge.h"
#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "platform/settings_store.h"

namespace {

using nlohmann::json;

class DemoAreas : public ::testing::Test {
protected:
    void SetUp() override {
        app::SessionOptions o;
        o.contentRoots = {app::ShippedData()};
        o.systemLanguage = "English";
        o.activity = false;
        s = std::make_unique<app::Session>(o);
        s->store().SetInt(PersonData::First, 1);  // the tutorial was seen
        s->store().Commit();
        s->Start();
        s->Wait(2.5);
    }
    json State() { return json::parse(app::StateReport(*s).dump()); }
    bool Shown(const std::string& panel) { return State()["panels"].value(panel, false); }
    void Tap(const std::string& target) {
        engine::Vec2 c = s->ScreenCentre(*app::ResolveTarget(*s, target));
        s->Tap(c.x, c.y);
        s->Wait(0.3);
    }
    // Marks (x, y) and answers: true when the right verdict opens.
    bool Judge(engine::Vec2 at) {
        engine::Vec2 screen = app::PictureToScreen(*s, at.x, at.y);
        s->Tap(screen.x, screen.y);
        Tap("GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
        s->Wait(1.0);
        return Shown("RigthtPanel");
    }
    void ToThePicture() {
        if (Shown("ProgressCard")) Tap("ProgressCard:Card/ContinueBtn");  // a chapter solved
        if (Shown("StageStrart")) Tap("StageStrart");
        Tap("QuestionPanel:bg/ShowTextBG/CloseBtn");
    }
    std::unique_ptr<app::Session> s;
};

// A spot on the object away from its answer point: the corner of the area farthest from the
// point, drawn a fifth of the way back to the point, past the finger's margin around the drawing.
engine::Vec2 FarSideOf(const SectionData& q) {
    engine::Vec2 best{float(q.answer_x), float(q.answer_y)};
    double far = -1;
    for (const AnswerShape& shape : q.answer_area)
        for (auto& p : shape.points)
            if (double d = std::hypot(p[0] - q.answer_x, p[1] - q.answer_y); d > far) far = d, best = {float(p[0]), float(p[1])};
    return {best.x + (float(q.answer_x) - best.x) * 0.2f, best.y + (float(q.answer_y) - best.y) * 0.2f};
}

// The corner of the picture farthest from the area, 20 units in.
engine::Vec2 FarFrom(const SectionData& q) {
    engine::Vec2 best;
    double far = -1;
    for (float x : {-280.0f, 280.0f})
        for (float y : {-380.0f, 380.0f})
            if (double d = answer::DistanceToRight(q, x, y); d > far) far = d, best = {x, y};
    return best;
}

TEST_F(DemoAreas, EveryQuestionIsRightOnItsObjectAndWrongFarFromIt) {
    Tap("StartGamePanel:bg/StartBtn");
    UIGameManager& m = UIGameManager::Instance();
    int questions = 0;
    while (!Shown("WaitPanel")) {
        ASSERT_LT(questions, 32) << "the demo runs past its 32 questions";
        ToThePicture();
        const SectionData& q = *m.currentSection;
        SCOPED_TRACE("case " + std::to_string(m.CurrentJsonId()) + " stage " + std::to_string(m.CurrentStageId()) + " section " +
                     std::to_string(m.CurrentSectionId()) + ": " + q.sectionName);
        ASSERT_FALSE(q.answer_area.empty()) << "every demo question has an answer area";
        const engine::Vec2 far = FarFrom(q), onIt = FarSideOf(q);
        EXPECT_GT(std::hypot(onIt.x - q.answer_x, onIt.y - q.answer_y), 12) << "a spot apart from the answer point";
        EXPECT_FALSE(Judge(far)) << "far from the object at " << far.x << ", " << far.y;
        ASSERT_TRUE(Shown("NotPanel")) << State()["panels"].dump();
        Tap("NotPanel:CloseBtn");
        Tap("WrongPanel:AgainBtn");
        Tap("QuestionPanel:bg/ShowTextBG/CloseBtn");
        ASSERT_TRUE(Judge(onIt)) << "on the object at " << onIt.x << ", " << onIt.y;
        Tap("RigthtPanel:CloseBtn");
        Tap("SolvePanel:NextBtn");
        ++questions;
    }
    EXPECT_EQ(questions, 32);
}

}  // namespace
