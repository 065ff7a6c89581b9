// The game manager's wake and start: content and language loaded, progress restored through
// the setters, marks rebuilt, stage intro prepared; and its small operations.
#include <gtest/gtest.h>

#include "core/core_probes.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/audio_source.h"
#include "platform/common/desktop_host.h"

namespace core_probe {
namespace {

// Runs the whole game session on a small set of test content and checks what the manager holds
// afterwards against the store, the journal of panel calls and the error list. Cases, scene and
// options have to be in place before Launch, because the manager reads them while it starts;
// stored values go in through the callback given to Launch, which runs ahead of that reading.
// Errors() hands over what has gathered and clears it, so a second call shows just what came
// later. Restart quits and starts again on the same store, while FreshStore drops what an earlier
// launch left.
class Startup : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Three cases of 2, 3 and 2 stages. The saved position 2/3/2 further down needs the third
        // stage of case 2.
        WriteCases(folder, {2, 3, 2});
    }
};

TEST_F(Startup, AnEmptyStoreStartsAtTheFirstQuestionWithOnlyItOpen) {
    Launch();
    UIGameManager& m = Manager();
    EXPECT_EQ(std::vector<int>({m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId()}), std::vector<int>({1, 1, 1}));
    EXPECT_EQ(std::vector<int>({m.maxJsonId, m.maxStageId, m.maxSectionId}), std::vector<int>({1, 1, 1}));
    EXPECT_EQ(m.isShow, 0);
    EXPECT_EQ(m.jsonDataList.size(), 3u);
    EXPECT_EQ(m.currentStage->stageName, "C1S1");
    EXPECT_EQ(m.currentSection->sectionName, "C1S1Q1");

    EXPECT_TRUE(m.GetStage(1, 1)->isStageOpen);
    EXPECT_TRUE(m.GetSection(1, 1, 1)->isSectionOpen);
    // Open and solved are separate marks: the question the player stands on is open but not yet
    // solved.
    EXPECT_FALSE(m.GetSection(1, 1, 1)->isPrefect);
    EXPECT_FALSE(m.GetSection(2, 1, 1)->isSectionOpen);
    // These two lookups cover the next stage of the same case and the first stage of the next
    // case; neither may open while the maxima are 1/1/1.
    EXPECT_FALSE(m.GetStage(2, 1)->isStageOpen);
    EXPECT_FALSE(m.GetStage(1, 2)->isStageOpen);

    // The setters refresh the screens with the records they fetched, then the stage intro.
    std::vector<std::string> expected = {"GamePanel.ChangeImage C1S1",
                                         "QuestionPanel.ChangeInfo C1S1Q1",
                                         "HintPanel.ChanegeHintInfo C1S1Q1",
                                         "SolvePanel.ChangeRightImageAndText C1S1Q1",
                                         "StageStrart.ChangeStageStartImage 1",
                                         "StageStrart.ChangeAllText C1S1"};
    // Compares the full list in order, so a refresh made twice or in another order fails as well
    // as a missing one.
    EXPECT_EQ(Journal(), expected);
    EXPECT_TRUE(Errors().empty());
    // The setters have run by now, yet they change memory alone; writing to the store is left to
    // Save.
    EXPECT_TRUE(session->store().All().empty()) << "starting saves nothing";
}

// A key a row leaves out is absent from the store. In the last row the maxima are absent and start
// at 1/1/1, then restoring the cursor 2/1/3 through the setters lifts them to 2/1/3.
TEST_F(Startup, StoredValuesAreReadThroughTheSetters) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> stored;
        std::vector<int> cursor, max;
        int isShow;
    };
    const Case cases[] = {
        {"maxima of 0 read as 1", {{"MIRTEK04maxJsonId", 0}, {"MIRTEK04maxStageId", 0}, {"MIRTEK04maxSectionId", 0}}, {1, 1, 1}, {1, 1, 1}, 0},
        {"current ids of 0 or below become 1", {{"MIRTEK04JsonId", -3}, {"MIRTEK04StageId", 0}, {"MIRTEK04SectionId", -1}}, {1, 1, 1}, {1, 1, 1}, 0},
        {"a saved position comes back",
         {{"MIRTEK04JsonId", 2}, {"MIRTEK04StageId", 3}, {"MIRTEK04SectionId", 2}, {"MIRTEK04maxJsonId", 2},
          {"MIRTEK04maxStageId", 3}, {"MIRTEK04maxSectionId", 2}, {"MIRTEK04isShow", 1}},
         {2, 3, 2}, {2, 3, 2}, 1},
        {"a cursor beyond the maxima raises them",
         {{"MIRTEK04JsonId", 2}, {"MIRTEK04StageId", 1}, {"MIRTEK04SectionId", 3}}, {2, 1, 3}, {2, 1, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new store the keys of one row would leak into the next: isShow 1 from the
        // third row would break the 0 expected in the fourth.
        FreshStore();
        Launch([&](app::Session& s) {
            for (auto& [key, value] : c.stored) s.store().SetInt(key, value);
        });
        UIGameManager& m = Manager();
        EXPECT_EQ(std::vector<int>({m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId()}), c.cursor);
        EXPECT_EQ(std::vector<int>({m.maxJsonId, m.maxStageId, m.maxSectionId}), c.max);
        EXPECT_EQ(m.isShow, c.isShow);
        EXPECT_TRUE(Errors().empty());
    }
}

// A stored language wins over the system's and is taken as it stands, even "Fr". With no key,
// "Chinese" and "ChineseSimplified" give "Cn" and the other system languages listed give "En",
// "ChineseTraditional" among them.
TEST_F(Startup, TheGameSideLanguageComesFromTheStoreOrTheSystem) {
    struct Case {
        const char* stored;  // nullptr: no "language" key
        const char* system;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "Chinese", "Cn"},      {nullptr, "ChineseSimplified", "Cn"}, {nullptr, "ChineseTraditional", "En"},
        {nullptr, "English", "En"},      {nullptr, "Japanese", "En"},          {"", "Chinese", "Cn"},
        {"En", "Chinese", "En"},         {"Cn", "Russian", "Cn"},              {"Fr", "Chinese", "Fr"},
    };
    for (const Case& c : cases) {
        // The null check comes first because a std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " / " + c.system);
        options.systemLanguage = c.system;
        FreshStore();
        Launch([&](app::Session& s) {
            if (c.stored) s.store().SetString("language", c.stored);
        });
        EXPECT_EQ(Manager().language, c.expected);
    }
}

TEST_F(Startup, APanelTheStartReachesButThatIsNotRegisteredStopsTheStartWithTheRegistryError) {
    WriteScene(SceneJson(Without(DrivenPanels(), "HintPanel")));
    Launch();
    EXPECT_EQ(Errors(), std::vector<std::string>{"面板HintPanel不存在"});
    // The setters reach HintPanel before the marks are rebuilt, so even the first stage is still
    // closed.
    EXPECT_FALSE(Manager().GetStage(1, 1)->isStageOpen) << "the start ended at the failing call";
    session->Frames(3);
    EXPECT_TRUE(Errors().empty()) << "and the game goes on";
}

TEST_F(Startup, AGameScreenOfTheWrongClassIsATypeConversionError) {
    auto panels = Without(DrivenPanels(), "GamePanel");
    // The panel keeps its registered name and changes class, so the lookup succeeds and the cast
    // is what fails.
    panels.push_back({"GamePanel", "CorePlainPanel"});
    WriteScene(SceneJson(panels));
    Launch();
    auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Specified cast is not valid: panel GamePanel is a CorePlainPanel, not a GameScreenView");
}

TEST_F(Startup, TheButtonSoundIsThatOfPlayButtonAudio) {
    Launch();
    auto* audio = session->engine().scene().FindByName("PlayButtonAudio");
    EXPECT_EQ(Manager().btnAudio, audio->GetComponent<engine::AudioSource>());
}

TEST_F(Startup, ASecondManagerInTheSceneRemovesItselfAndLoadsNothing) {
    nlohmann::json scene = nlohmann::json::parse(SceneJson(DrivenPanels()));
    scene["objects"].push_back({{"name", "Manager2"}, {"components", {{{"type", "UIGameManager"}, {"Openlevel", 9}}}}});
    WriteScene(scene.dump());
    Launch();
    UIGameManager& m = Manager();
    EXPECT_EQ(&m.gameObject(), session->engine().scene().FindByName("Manager"));
    EXPECT_EQ(m.jsonDataList.size(), 3u) << "the content is loaded once";
    // The removal is checked after a frame has passed; the object Manager2 itself stays, without
    // its manager.
    session->Frames(1);
    EXPECT_EQ(session->engine().scene().FindByName("Manager2")->GetComponent<UIGameManager>(), nullptr);
    EXPECT_TRUE(Errors().empty());
}

// The run with debug keys on comes last, because the checks after the loop need the store it
// emptied.
TEST_F(Startup, TheDebugKeyDeletesEveryKeyOnlyWhenDebugKeysAreOn) {
    for (bool debugKeys : {false, true}) {
        SCOPED_TRACE(debugKeys ? "--debug-keys" : "no debug keys");
        options.debugKeys = debugKeys;
        FreshStore();
        Launch([](app::Session& s) {
            s.store().SetInt("MIRTEK04isShow", 1);
            s.store().SetString("Language", "English");
        });
        Manager().SetCurrentSectionId(3);
        Manager().Save();
        session->Frames(1);
        session->Key("d");
        // With debug keys off the seeded and saved keys must still be there; with them on, even
        // Language, which is no progress key, must go.
        EXPECT_EQ(session->store().All().empty(), debugKeys);
        EXPECT_EQ(Manager().CurrentSectionId(), 3) << "the game in memory goes on";
        EXPECT_EQ(Manager().maxSectionId, 3);
    }
    // Quitting right after D restarts at the beginning.
    Restart();
    // Section 3 was still in memory when the game quit, so a 1 here shows that quitting does not
    // write progress back.
    EXPECT_EQ(Manager().CurrentSectionId(), 1);
    EXPECT_EQ(Manager().isShow, 0);
    // The next save writes the six progress keys again, and only those.
    Manager().Save();
    // Three cursor ids and three maxima; isShow and Language, deleted above, are not written
    // again.
    EXPECT_EQ(session->store().All().size(), 6u);
}

TEST_F(Startup, CommentOpensTheStorePageAndLogsTheDeviceLine) {
    WriteScene(SceneJson(DrivenPanels(), {{"storeUrl", "market://details?id=com.pinpoint"}}));
    Launch();
    // Empties both lists first, so that whatever the start opened or logged is not counted as the
    // work of Comment.
    session->host().TakeUrls();
    engine::Log::Get().TakeInfo();
    Manager().Comment();
    EXPECT_EQ(session->host().TakeUrls(), std::vector<std::string>{"market://details?id=com.pinpoint"});
    EXPECT_EQ(engine::Log::Get().TakeInfo(), std::vector<std::string>{"这里是安卓设备"});
    Manager().GoWeb();
    Manager().Share();
    // Two calls but one entry: just one of GoWeb and Share opens the store page this way.
    EXPECT_EQ(session->host().TakeUrls(), std::vector<std::string>{"market://details?id=com.pinpoint"});
}

TEST_F(Startup, CloseConfigHidesTheSettingsPanel) {
    Launch();
    Manager().OpenPanel(PanelName::ConfigPanel);
    // The panel must be seen open first, or the check after closing would pass without proving
    // anything.
    ASSERT_TRUE(Manager().GetPanel<BasePanel>(PanelName::ConfigPanel).IsShow());
    // Called by its name instead of directly, so the test also fails if CloseConfig cannot be
    // reached that way.
    ASSERT_TRUE(session->engine().scene().FindByName("Manager")->GetComponent<UIGameManager>()->CallMethod("CloseConfig"));
    EXPECT_FALSE(Manager().GetPanel<BasePanel>(PanelName::ConfigPanel).IsShow());
}

}  // namespace
}  // namespace core_probe
