#pragma once
// The play tests' game: the fixture scene over small cases, played through a session as a
// player would (taps on what the screen shows, pinches, drags, waits), read back through the
// driver's `state`.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/loop/session.h"
#include "engine/math.h"
#include "play_scene.h"
#include "support/content_folder.h"

namespace platform {
class SettingsStore;
}

namespace play_test {

class AdCallObserver;

// Section q (1 to 4) of every stage: its answer point, and the answer picture's size.
struct SectionAnswer {
    int x, y, w, h;
};
const SectionAnswer& AnswerOf(int section);

// A level index of one case per element, of that many stages of four sections. Stage names
// read "C<case>S<stage>", sections "C<case>S<stage>Q<section>"; every stage has its
// illustration and every section its answer picture.
// `areas`: the answer area of section q (1 to 4) of every stage, where one is given.
void WriteCases(testing_support::ContentFolder& folder, const std::vector<int>& stagesPerCase,
                const std::map<int, nlohmann::json>& areas = {});

struct Position {
    int json = 1, stage = 1, section = 1;
};

class PlayTest : public ::testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes the cases; a launch does it unless a test did.
    void WriteContent();
    // Starts the game on the fixture's save folder, past the ad bridges' preloads, with
    // everything reported so far taken. `saved` writes the store first, as an earlier run would
    // have; `tutorialSeen` stores the tutorial's key (otherwise the store keeps what it has).
    app::Session& Launch(std::function<void(platform::SettingsStore&)> saved = {}, bool tutorialSeen = true);
    // Launches with the progress saved at `at` (the furthest position there too, or `max`).
    app::Session& LaunchAt(Position at);
    app::Session& LaunchAt(Position at, Position max);

    // The start screen's play button: the game screen and the question panel open.
    void Play();
    // Play, then close the question panel: the picture is free to tap.
    void PlayToPicture();

    // Taps the centre of a driver target ("SolvePanel:NextBtn").
    void TapObject(const std::string& target);
    // Taps the screen point that shows picture point (x, y).
    void TapPicture(float x, float y);
    void PressAnswer();  // the clue image's answer button
    // A spot marked, answered and judged: the verdict panel is open.
    void Judge(float x, float y);

    // Two fingers 100 pixels apart about the centre of the picture's window, the distance
    // between them changed by `change` pixels in one step after the frame that records it, then
    // lifted: from the full view the zoom becomes 1 + change / 100.
    void PinchBy(float change);
    // One finger dragged by (dx, dy) layout units, y up, after the frame that records it.
    void DragBy(float dx, float dy);

    // The driver's `state`; what it reports as happened since the last one is gone from the
    // next, but the analytics calls add up in `analytics`.
    nlohmann::json State();
    bool Shown(const std::string& panel);
    nlohmann::json Picture() { return State()["picture"]; }
    engine::GameObject& Object(const std::string& target);
    // The ad requests that reached the activity since the observer was set up, each noted with
    // the panels shown at that moment ("CloseBanner600_90 RigthtPanel"), of those named.
    std::vector<std::string> TakeAdCalls();
    void WatchPanelsDuringAdCalls(std::vector<std::string> panels);

    testing_support::ContentFolder folder;
    app::SessionOptions options;
    SceneOptions scene;
    std::vector<int> cases{2, 2};
    std::map<int, nlohmann::json> answerAreas;  // of section q of every stage
    bool contentWritten = false;
    nlohmann::json analytics = nlohmann::json::array();  // since the launch
    std::unique_ptr<AdCallObserver> adCalls;  // before the session: it outlives its use
    std::unique_ptr<app::Session> s;
};

}  // namespace play_test
