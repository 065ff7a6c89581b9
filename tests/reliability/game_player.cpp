/*
 * Plays the game through its screen, by tapping points and waiting in game time for panels to
 * follow. StartPlaying comes first and leads to the game screen, Answer then gives a verdict, and
 * MoveOn or TryAgain carries on from it. Along the way State adds the reported errors and toasts
 * to lists that grow over the whole run.
 */
#include "reliability/game_player.h"

#include <fstream>

#include "app/loop/command_line.h"
#include "app/headless/script_driver.h"
#include "app/headless/state_report.h"
#include "engine/game_object.h"

namespace reliability {

nlohmann::json ShippedJson(const std::string& relative) {
    std::ifstream in(app::ShippedData() / relative);
    return nlohmann::json::parse(in);
}

PicturePoint FirstAnswerOf(int caseId) {
    const nlohmann::json level = ShippedJson("Resources/Json/Level/Case" + std::to_string(caseId) + ".json");
    const nlohmann::json& first = level["stage"][0]["section"][0];
    return {first["answer_x"].get<float>(), first["answer_y"].get<float>()};
}

engine::GameObject* GamePlayer::Find(const std::string& target) {
    try {
        return app::ResolveTarget(s_, target);
    } catch (const app::ScriptError&) {
        return nullptr;
    }
}

void GamePlayer::TapObject(const std::string& target) {
    // A target that cannot be resolved throws ScriptError from here, and a hidden one is still
    // tapped at its centre. Use TapIfShown for objects that may be absent.
    engine::Vec2 c = s_.ScreenCentre(*app::ResolveTarget(s_, target));
    s_.Tap(c.x, c.y);
}

bool GamePlayer::TapIfShown(const std::string& target) {
    engine::GameObject* o = Find(target);
    if (!o || !o->activeInHierarchy()) return false;
    engine::Vec2 c = s_.ScreenCentre(*o);
    s_.Tap(c.x, c.y);
    return true;
}

nlohmann::ordered_json GamePlayer::State() {
    nlohmann::ordered_json state = app::StateReport(s_);
    // Entries are appended and never cleared here, so errors from early steps are kept.
    // ShownPanels comes through State too, so looking at panels also collects.
    for (auto& e : state["errors"]) errors_.push_back(e.get<std::string>());
    for (auto& t : state["toasts"]) toasts_.push_back(t.get<std::string>());
    return state;
}

std::set<std::string> GamePlayer::ShownPanels() {
    std::set<std::string> shown;
    const nlohmann::ordered_json state = State();
    for (auto& [name, isShow] : state["panels"].items())
        if (isShow.get<bool>()) shown.insert(name);
    return shown;
}

void GamePlayer::StartPlaying() {
    s_.Wait(2);  // the splash hands over to the start screen after a second, then fades
    TapObject("StartGamePanel:bg/StartBtn");
    s_.Wait(0.5);
    if (Shown("StageStrart")) TapObject("StageStrart");
    s_.Wait(0.5);
    if (Shown("QuestionPanel")) TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    s_.Wait(0.5);
    if (TapIfShown("GamePanel:Tutorial")) s_.Wait(0.5);
}

bool GamePlayer::Answer(PicturePoint at) {
    // The point is given in picture coordinates and must be converted before the tap; the button
    // then submits it.
    engine::Vec2 p = app::PictureToScreen(s_, at.x, at.y);
    s_.Tap(p.x, p.y);
    TapObject("GamePanel:UI/GameImageMask/GameImage/AnswerBtn");
    s_.Wait(1.1);  // the verdict waits a second
    return Shown("RigthtPanel");
}

void GamePlayer::MoveOn() {
    // Call this only after a right answer: the two closing taps do not check that their panels are
    // shown.
    TapObject("RigthtPanel:CloseBtn");
    s_.Wait(0.5);
    TapObject("SolvePanel:NextBtn");
    s_.Wait(0.5);
    if (Shown("StageStrart")) TapObject("StageStrart");
    if (Shown("QuestionPanel")) TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    s_.Wait(0.5);
}

void GamePlayer::TryAgain() {
    // Each panel is checked first, so this also works when no verdict appeared.
    if (Shown("NotPanel")) TapObject("NotPanel:CloseBtn");
    s_.Wait(0.5);
    if (Shown("WrongPanel")) TapObject("WrongPanel:AgainBtn");
    s_.Wait(0.5);
    if (Shown("QuestionPanel")) TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
    s_.Wait(0.5);
}

}  // namespace reliability
