// The panel registry and the base panel: registration, showing and hiding through the canvas
// group, and the registry's errors.
#include <gtest/gtest.h>

#include "core/core_probes.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/canvas_group.h"

namespace core_probe {
namespace {

class Registry : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteCases(folder, {2});
    }
    // Call it after Launch and with the name of an existing object, since both pointers are used
    // unchecked. SceneJson writes no canvas group, so the one found here does not come from the
    // scene text.
    engine::CanvasGroup& GroupOf(const std::string& object) {
        return *session->engine().scene().FindByName(object)->GetComponent<engine::CanvasGroup>();
    }
    // A copy of each registered panel's state, so that two moments can be compared as a whole.
    std::map<PanelName, bool> Shown() {
        std::map<PanelName, bool> shown;
        for (auto& [name, panel] : Manager().panelList) shown[name] = panel->IsShow();
        return shown;
    }
};

TEST_F(Registry, AfterStartEveryPanelIsHiddenButTheSplashWhichIsVisibleYetNotShown) {
    Launch();
    for (auto& p : DrivenPanels()) {
        SCOPED_TRACE(p.name);
        BasePanel& panel = Manager().GetPanel<BasePanel>(*PanelNameFromString(p.name));
        EXPECT_FALSE(panel.IsShow());
        // StartImage is the one panel with hides = false, so its group stays at alpha 1 and blocks
        // taps, while IsShow is false for it as for the others.
        EXPECT_EQ(GroupOf(p.name).alpha, p.hides ? 0.f : 1.f);
        EXPECT_EQ(GroupOf(p.name).blocksRaycasts, !p.hides);
    }
}

TEST_F(Registry, ShowAndHideGoThroughTheCanvasGroupAndRepeatSafely) {
    Launch();
    UIGameManager& m = Manager();
    // Drops whatever the start has noted, so the comparison below sees the two openings alone.
    Journal().clear();
    m.OpenPanel(PanelName::QuestionPanel);
    m.OpenPanel(PanelName::QuestionPanel);
    EXPECT_TRUE(m.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
    EXPECT_EQ(GroupOf("QuestionPanel").alpha, 1.f);
    EXPECT_TRUE(GroupOf("QuestionPanel").blocksRaycasts);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"QuestionPanel.Show", "QuestionPanel.Show"})) << "an overriding Show runs each time";
    m.ClosePanel(PanelName::QuestionPanel);
    m.ClosePanel(PanelName::QuestionPanel);
    EXPECT_FALSE(m.GetPanel<BasePanel>(PanelName::QuestionPanel).IsShow());
    EXPECT_EQ(GroupOf("QuestionPanel").alpha, 0.f);
    EXPECT_FALSE(GroupOf("QuestionPanel").blocksRaycasts);
}

TEST_F(Registry, NamesWithoutAPanelFailWithTheirEnumeratorsNameAndChangeNothing) {
    Launch();
    UIGameManager& m = Manager();
    m.OpenPanel(PanelName::HintPanel);
    // Taken with one panel shown, so an operation that closed panels before failing would be
    // noticed too.
    auto before = Shown();
    // These are valid enumerators that the scene gives no panel. The message is the enumerator's
    // name inside a fixed Chinese sentence saying that the panel does not exist.
    const std::pair<PanelName, const char*> names[] = {{PanelName::Ad2Panel, "面板Ad2Panel不存在"},
                                                       {PanelName::IsHintPanel, "面板IsHintPanel不存在"},
                                                       {PanelName::ReviewPanel, "面板ReviewPanel不存在"},
                                                       {PanelName::NetConnect, "面板NetConnect不存在"},
                                                       {PanelName::UICamera, "面板UICamera不存在"},
                                                       {PanelName::LogPanel, "面板LogPanel不存在"}};
    // Each of the four ways to reach a panel is tried with each of the six names, 24 calls in all,
    // and each has to give the same message for the same name.
    const std::pair<const char*, std::function<void(PanelName)>> operations[] = {
        {"OpenPanel", [&](PanelName n) { m.OpenPanel(n); }},
        {"ClosePanel", [&](PanelName n) { m.ClosePanel(n); }},
        {"GetObj", [&](PanelName n) { m.GetObj(n); }},
        {"GetPanel", [&](PanelName n) { m.GetPanel<BasePanel>(n); }},
    };
    for (auto& [name, message] : names)
        for (auto& [op, call] : operations) {
            SCOPED_TRACE(std::string(op) + " " + message);
            try {
                call(name);
                // Reached only if the call returned. An exception that is not a std::runtime_error
                // passes the handler below and fails the test as well.
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), message);
            }
        }
    EXPECT_EQ(Shown(), before);
}

TEST_F(Registry, TheFirstRegistrationUnderANameStays) {
    auto panels = DrivenPanels();
    panels.push_back({"ConfigPanel"});  // a second object registering as the settings panel
    nlohmann::json scene = nlohmann::json::parse(SceneJson(panels));
    // objects[2] is the canvas in SceneJson's layout and back() the panel just added. Only the
    // object is renamed; its "panel" field is still "ConfigPanel", so two objects with different
    // names register under one panel name.
    scene["objects"][2]["children"].back()["name"] = "SecondConfig";
    WriteScene(scene.dump());
    Launch();
    UIGameManager& m = Manager();
    EXPECT_EQ(&m.GetObj(PanelName::ConfigPanel), session->engine().scene().FindByName("ConfigPanel"));
    m.OpenPanel(PanelName::ConfigPanel);
    // Opening by name reaches the first object only; the second keeps the alpha of 0 it got from
    // hiding itself at start.
    EXPECT_EQ(GroupOf("ConfigPanel").alpha, 1.f);
    EXPECT_EQ(GroupOf("SecondConfig").alpha, 0.f);
    EXPECT_TRUE(Errors().empty()) << "a second registration is no error";
}

TEST_F(Registry, GetPanelGivesThePanelAsItsClassOrATypeConversionError) {
    auto panels = DrivenPanels();
    // LogPanel is the one panel here that has none of the screen interfaces, which the failing
    // casts below need.
    panels.push_back({"LogPanel", "CorePlainPanel"});
    WriteScene(SceneJson(panels));
    Launch();
    UIGameManager& m = Manager();
    EXPECT_EQ(&m.GetPanel<ProbePanel>(PanelName::GamePanel), session->engine().scene().FindByName("GamePanel")->GetComponent<ProbePanel>());
    // StageIntroView is not derived from BasePanel. The conversion works because the object behind
    // the name is a ProbePanel, which inherits from both.
    EXPECT_NO_THROW(m.GetPanel<StageIntroView>(PanelName::StageStrart));
    EXPECT_NO_THROW(m.GetPanel<PlainPanel>(PanelName::LogPanel));
    EXPECT_THROW(m.GetPanel<ProbePanel>(PanelName::LogPanel), InvalidCastError);
    EXPECT_THROW(m.GetPanel<GameScreenView>(PanelName::LogPanel), InvalidCastError);
    // The other direction: both classes are panels, but neither derives from the other.
    EXPECT_THROW(m.GetPanel<PlainPanel>(PanelName::GamePanel), InvalidCastError);
}

TEST_F(Registry, AHiddenPanelLetsTapsThroughToWhatLiesBelow) {
    // A button under the settings panel, both covering the same square.
    WriteScene(R"({"objects": [
      {"name": "Manager", "components": [{"type": "UIGameManager"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Below", "rect": {"sizeDelta": [200, 200]},
         "components": [{"type": "Image"}, {"type": "CoreTapCounter"}, {"type": "Button", "onClick": [{"target": ".", "method": "Tapped"}]}]},
        {"name": "ConfigPanel", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "CoreProbePanel", "panel": "ConfigPanel"}],
         "children": [{"name": "Cover", "rect": {"sizeDelta": [200, 200]}, "components": [{"type": "Image"}]}]}]}]})");
    Launch();  // (its start fails for want of the game screen; the registry works all the same)
    // Both squares have the same size and no offset, so the centre of one is the centre of the
    // other, and the tap is aimed at both.
    engine::Vec2 at = session->ScreenCentre(*session->engine().scene().FindByName("Below"));
    Journal().clear();
    session->Tap(at.x, at.y);
    EXPECT_EQ(Journal(), std::vector<std::string>{"Below.Tapped"});
    Manager().OpenPanel(PanelName::ConfigPanel);
    // Opening the panel has just noted "ConfigPanel.Show", which would spoil the check for an
    // empty journal.
    Journal().clear();
    // The tap meets "Cover", a child with an image. The canvas group that decides whether it
    // blocks sits on its parent, the panel.
    session->Tap(at.x, at.y);
    EXPECT_TRUE(Journal().empty()) << "the shown panel takes the tap";
}

}  // namespace
}  // namespace core_probe
