#pragma once
// A player of the real game for the reliability tests: taps on named objects, on points of the
// clue picture and on the answer button, as the driver's commands do, and reads the panels
// shown from the driver's `state`, keeping every error the game raised on the way.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/loop/session.h"

namespace reliability {

// A file of the shipped data/ folder, as JSON ("Resources/Json/Level/Case1.json").
nlohmann::json ShippedJson(const std::string& relative);

// A point of the clue picture, in picture units.
struct PicturePoint {
    float x = 0, y = 0;
};
// The answer point of the first question of a shipped case.
PicturePoint FirstAnswerOf(int caseId);

class GamePlayer {
public:
    explicit GamePlayer(app::Session& session) : s_(session) {}

    app::Session& session() { return s_; }
    // The object of a driver target ("GamePanel:UI/BackBtn"), or null.
    engine::GameObject* Find(const std::string& target);
    // A tap at the centre of the target, which must exist.
    void TapObject(const std::string& target);
    // A tap at the centre of the target when it is there and shown.
    bool TapIfShown(const std::string& target);

    // The driver's `state`; its errors are kept.
    nlohmann::ordered_json State();
    std::set<std::string> ShownPanels();
    bool Shown(const std::string& panel) { return ShownPanels().count(panel) > 0; }
    // Every error the states taken so far reported.
    const std::vector<std::string>& errors() const { return errors_; }
    // Every toast the states taken so far reported.
    const std::vector<std::string>& toasts() const { return toasts_; }

    // From launch to the clue picture of the current question: past the splash, start, and the
    // stage intro, the question and the first-play tutorial closed wherever they show.
    void StartPlaying();
    // Marks `at` on the picture and presses the answer button; true when the right verdict opens.
    bool Answer(PicturePoint at);
    // Right verdict, result panel, next: on to the following question, its question panel closed.
    void MoveOn();
    // Wrong verdict, wrong panel, another try: back to the picture, its question panel closed.
    void TryAgain();

private:
    app::Session& s_;
    std::vector<std::string> errors_;
    std::vector<std::string> toasts_;
};

}  // namespace reliability
