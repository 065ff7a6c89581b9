// Thousands of seeded random actions over the real shipped game: taps anywhere on the screen,
// drags, pinches, back keys, finished reward videos and waits, mixed with taps on buttons that
// show and the steps of a player who knows every answer, so that the play reaches every screen
// and once the end. The game raises no error, and the scene's objects, its components and the
// pending timers stay within what a tour of every screen and the first actions made; quitting
// by back presses starts a new game on the same save folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "reliability/game_player.h"
#include "support/content_folder.h"

namespace reliability {
namespace {

using nlohmann::json;

constexpr int kActions = 3000;
constexpr int kActionsPerGame = 750;  // then two back presses quit and a new game starts
constexpr int kWarmUp = 500;
constexpr int kWidth = 640, kHeight = 1136;
constexpr int kBackWindowFrames = 100;  // two back presses closer than 1.5 s quit the game

// The size of a game: what must not grow however long it is played.
struct Size {
    std::size_t objects = 0, components = 0, pending = 0;
};
Size SizeOf(app::Session& s) {
    engine::Engine& e = s.engine();
    return {e.scene().objectCount(), e.scene().componentCount(), e.scheduler().pendingCount()};
}
Size Max(Size a, Size b) { return {std::max(a.objects, b.objects), std::max(a.components, b.components), std::max(a.pending, b.pending)}; }

// Centres of the buttons a player can see and press, in screenshot coordinates.
void ShownButtons(app::Session& s, engine::GameObject& o, float alpha, std::vector<engine::Vec2>& out) {
    if (o.destroyed || !o.activeInHierarchy()) return;
    if (auto* group = o.GetComponent<engine::CanvasGroup>(); group && group->enabled()) {
        if (!group->blocksRaycasts) return;
        alpha *= group->alpha;
    }
    if (alpha < 0.01f) return;
    if (auto* button = o.GetComponent<engine::Button>(); button && button->enabled() && button->interactable) {
        engine::Vec2 c = s.ScreenCentre(o);
        if (c.x >= 0 && c.x < kWidth && c.y >= 0 && c.y < kHeight) out.push_back(c);
    }
    for (auto& child : o.children()) ShownButtons(s, *child, alpha, out);
}

// The answer point of the question at the cursor, from the shipped level files.
std::optional<PicturePoint> AnswerAt(const json& cursor) {
    static std::map<int, json> cases;
    int file = cursor["json"], stage = cursor["stage"], section = cursor["section"];
    if (file < 1 || file > 3) return std::nullopt;
    if (!cases.count(file)) cases[file] = ShippedJson("Resources/Json/Level/Case" + std::to_string(file) + ".json");
    for (const json& st : cases[file]["stage"])
        if (st["stageId"] == stage)
            for (const json& q : st["section"])
                if (q["sectionId"] == section) return PicturePoint{q["answer_x"].get<float>(), q["answer_y"].get<float>()};
    return std::nullopt;
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        options.saveDir = folder.saveDir();
        options.systemLanguage = "English";
        Launch();
    }
    void TearDown() override {
        player.reset();
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();
    }
    void Launch() {
        player.reset();
        s.reset();
        GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
        s = folder.Open(options, true);
        s->Start();
        player = std::make_unique<GamePlayer>(*s);
        lastBack = -kBackWindowFrames;
        ++launches;
    }
    int frame() { return s->engine().frameCount(); }

    // One random action of a player who does not know the game.
    void RandomAction() {
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        auto steps = [&] { return int(random() % 12) + 2; };
        int kind = int(random() % 100);
        if (kind < 50) {
            s->Tap(uniform(0, kWidth), uniform(0, kHeight));
        } else if (kind < 62) {
            s->Drag(uniform(0, kWidth), uniform(0, kHeight), uniform(0, kWidth), uniform(0, kHeight), steps());
        } else if (kind < 72) {
            s->Pinch(uniform(100, kWidth - 100), uniform(100, kHeight - 100), uniform(40, 500), uniform(40, 500), steps());
        } else if (kind < 76) {
            if (frame() - lastBack > kBackWindowFrames) {  // a single press: one step back, or the quit prompt
                s->Key("back");
                lastBack = frame();
            }
        } else if (kind < 79) {
            app::Reward(*s);
        } else if (kind < 90) {
            s->Wait(uniform(0.05f, 1.5f));
        } else {
            s->Frames(int(random() % 5) + 1);
        }
    }

    // The next step of a player who knows every answer: on through whatever shows, to the end.
    void PlayOn(const json& state) {
        static const std::pair<const char*, const char*> kWayOn[] = {
            {"ProgressCard", "ProgressCard:Card/ContinueBtn"}, {"WaitPanel", "WaitPanel:CloseBtn"},
            {"RigthtPanel", "RigthtPanel:CloseBtn"},
            {"SolvePanel", "SolvePanel:NextBtn"},        {"NotPanel", "NotPanel:CloseBtn"},
            {"WrongPanel", "WrongPanel:AgainBtn"},       {"StageStrart", "StageStrart"},
            {"QuestionPanel", "QuestionPanel:bg/ShowTextBG/CloseBtn"}, {"HintPanel", "HintPanel:bg/HintBg/ShowTextBG/CloseBtn"},
            {"LogPanel", "LogPanel:bg/ShowTextBG/CloseBtn"}, {"ConfigPanel", "ConfigPanel:bg/Shade"},
            {"SectionPanel", "SectionPanel:bg/Section Scroll View/CloseBtn"}, {"ChoiceLevelPanel", "ChoiceLevelPanel:BackBtn"},
            {"StartGamePanel", "StartGamePanel:bg/StartBtn"}};
        for (auto& [panel, target] : kWayOn)
            if (state["panels"][panel] == true) {
                player->TapIfShown(target);
                return;
            }
        if (player->TapIfShown("GamePanel:Tutorial")) return;
        if (!state["picture"]["redPoint"].is_null()) {
            player->TapIfShown("GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
            s->Wait(1.1);
        } else if (auto answer = AnswerAt(state["cursor"])) {
            engine::Vec2 at = app::PictureToScreen(*s, answer->x, answer->y);
            s->Tap(at.x, at.y);
        }
    }

    // A tap on a button that shows.
    void TapAButton() {
        std::vector<engine::Vec2> buttons;
        for (auto& root : s->engine().scene().roots()) ShownButtons(*s, *root, 1, buttons);
        if (buttons.empty()) return;
        engine::Vec2 at = buttons[random() % buttons.size()];
        s->Tap(at.x, at.y);
    }

    // Every screen once, so that the scene has been as large as play can make it.
    void Tour() {
        GamePlayer& p = *player;
        p.StartPlaying();
        for (const char* button : {"GamePanel:UI/HintBtn", "HintPanel:bg/HintBg/ShowTextBG/CloseBtn", "GamePanel:UI/LogBtn",
                                   "LogPanel:bg/ShowTextBG/CloseBtn", "GamePanel:UI/QuestionBtn", "QuestionPanel:bg/ShowTextBG/CloseBtn",
                                   "GamePanel:UI/ConfigBtn", "ConfigPanel:bg/Shade", "GamePanel:UI/BackBtn"}) {
            p.TapIfShown(button);
            s->Wait(0.5);
        }
        const std::string cases = "ChoiceLevelPanel:Stage Scroll View/Viewport/Content/";
        for (int n = 1; n <= 3; ++n) {
            p.TapIfShown(cases + "Stage" + std::to_string(n) + "/ContinueBtn");
            s->Wait(0.5);
            p.TapIfShown("SectionPanel:bg/Section Scroll View/CloseBtn");
            s->Wait(0.5);
        }
        p.TapIfShown(cases + "Stage1/Section1");
        s->Wait(0.5);
        p.TapIfShown("ShowSectionQuestionPanel:Question Scroll View/Viewport/Content/Question1");
        s->Wait(0.5);
    }

    testing_support::ContentFolder folder;
    app::SessionOptions options;
    std::unique_ptr<app::Session> s;
    std::unique_ptr<GamePlayer> player;
    std::mt19937 random{20261222};
    int lastBack = 0, launches = 0;
};

TEST_F(Soak, ThousandsOfRandomActionsRaiseNoErrorAndGrowNothing) {
    Tour();
    Size warmUp = SizeOf(*s), largest;  // the most of each that the tour and the first actions made
    std::set<std::string> reached;
    json furthest;
    std::size_t errorsSeen = 0;
    long frames = 0;
    std::set<std::string> languages;
    auto expectNoNewErrors = [&](int action) {
        const auto& errors = player->errors();
        for (; errorsSeen < errors.size(); ++errorsSeen) ADD_FAILURE() << "action " << action << ": " << errors[errorsSeen];
    };
    json state = player->State();  // as the last action left the game
    for (int action = 0; action < kActions; ++action) {
        int kind = int(random() % 8);
        if (kind == 0)
            TapAButton();
        else if (kind <= 2)
            PlayOn(state);
        else
            RandomAction();
        if (action % kActionsPerGame == kActionsPerGame - 1 && action + 1 < kActions) {  // on the same save folder
            // Back goes back one step per press, then the start screen's two presses quit.
            for (int press = 0; press < 30 && !s->quit(); ++press) {
                s->Key("back");
                s->Frames(10);
            }
            ASSERT_TRUE(s->quit()) << "action " << action;
            player->State();
            expectNoNewErrors(action);
            frames += frame();
            Launch();
            errorsSeen = 0;
            Tour();
            if (launches == 3)  // once straight through to the end; the later games play a finished game
                for (int step = 0; step < 1000 && !player->Shown("WaitPanel"); ++step) PlayOn(player->State());
        }
        state = player->State();
        for (auto& [panel, shown] : state["panels"].items())
            if (shown == true) reached.insert(panel);
        furthest = state["max"];
        languages.insert(state["language"].get<std::string>());
        expectNoNewErrors(action);
        Size now = SizeOf(*s);
        largest = Max(largest, now);
        if (action < kWarmUp) {
            warmUp = Max(warmUp, now);
            continue;
        }
        ASSERT_LE(now.objects, warmUp.objects + 8) << "action " << action;
        ASSERT_LE(now.components, warmUp.components + 12) << "action " << action;
        ASSERT_LE(now.pending, warmUp.pending + 4) << "action " << action;
    }
    std::string screens;
    for (auto& r : reached) screens += " " + r;
    std::printf("%d actions, %ld frames (%.0f s of play) over %d launches in %zu languages; screens reached:%s\n", kActions, frames + frame(),
                double(frames + frame()) / 60, launches, languages.size(), screens.c_str());
    std::printf("furthest question %s; after the warm-up at most %zu objects, %zu components, %zu pending; in all %zu, %zu, %zu\n",
                furthest.dump().c_str(), warmUp.objects, warmUp.components, warmUp.pending, largest.objects, largest.components, largest.pending);
    for (const char* screen : {"StartGamePanel", "GamePanel", "QuestionPanel", "HintPanel", "LogPanel", "ConfigPanel", "RigthtPanel",
                               "NotPanel", "WrongPanel", "SolvePanel", "WaitPanel", "ChoiceLevelPanel", "SectionPanel", "ShowSectionQuestionPanel",
                               "StageStrart"})
        EXPECT_TRUE(reached.count(screen)) << screen << " never shown";
}

}  // namespace
}  // namespace reliability
