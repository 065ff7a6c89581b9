/*
 * Writes small game content, starts a session on it, and turns taps, pinches and drags into finger
 * events followed by frames, so a test plays as a player does. SetUp fills the options. Launch
 * then writes content once, seeds the saved progress and starts the session the input helpers act
 * on. What happened is read back through State, which Shown and Picture also go through, so each
 * of these reads adds its analytics to the running list. The ad observer sits in front of the
 * session's Java bridge and must outlive the session.
 */
#include "play_fixture.h"

#include "app/headless/state_report.h"
#include "content/game_data_manager.h"
#include "core/person_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "base/log.h"
#include "platform/java_bridge.h"
#include "platform/settings_store.h"
#include "play_stand_ins.h"
#include "support/level_fixture.h"

namespace play_test {

using nlohmann::json;

// `section` counts from 1 and must lie in 1 to 4: AnswerOf(2) reads index 1, the point (-120,
// 240). The table is static, so the returned reference stays valid.
const SectionAnswer& AnswerOf(int section) {
    static const SectionAnswer answers[] = {{20, -30, 300, 200}, {-120, 240, 320, 210}, {-150, -100, 340, 220}, {60, -300, 360, 230}};
    return answers[section - 1];
}

static json CaseJson(int caseId, int stages, const std::map<int, json>& areas) {
    json stageList = json::array();
    for (int st = 1; st <= stages; ++st) {
        std::string stage = "C" + std::to_string(caseId) + "S" + std::to_string(st);
        json sections = json::array();
        for (int q = 1; q <= 4; ++q) {
            std::string name = stage + "Q" + std::to_string(q);
            const SectionAnswer& a = AnswerOf(q);
            sections.push_back({{"sectionId", q},
                                {"sectionName", name},
                                {"question", "Question " + name},
                                {"answer", "Answer " + name},
                                {"hint", "Hint " + name},
                                {"answer_x", a.x},
                                {"answer_y", a.y},
                                {"answer_w", a.w},
                                {"answer_h", a.h},
                                {"answer_image", name + ".png"}});
            // Sections without an area get no "answer_area" key at all, not a null one. The lookup
            // is by section number alone, so an area for section 1 lands in every stage of every
            // case.
            if (auto area = areas.find(q); area != areas.end()) sections.back()["answer_area"] = area->second;
        }
        stageList.push_back({{"stageId", st}, {"stageName", stage}, {"illust", stage + ".png"}, {"section", sections}});
    }
    // Each inner pair starts with a string, so the braces build an object with one key rather than
    // an array.
    return {{"stage", stageList}};
}

void WriteCases(testing_support::ContentFolder& folder, const std::vector<int>& stagesPerCase, const std::map<int, json>& areas) {
    testing_support::WriteLevelIndex(folder, stagesPerCase, [&](int caseId, int stages) { return CaseJson(caseId, stages, areas); });
    for (std::size_t i = 0; i < stagesPerCase.size(); ++i)
        for (int st = 1; st <= stagesPerCase[i]; ++st) {
            // `i` counts from 0 but names count from 1: i = 0, st = 2 gives "C1S2". These names
            // must match the "illust" and "answer_image" values CaseJson writes.
            std::string stage = "C" + std::to_string(i + 1) + "S" + std::to_string(st);
            folder.WritePicture("Resources/Texture/Image/illust/" + stage + ".png", 6, 8);
            for (int q = 1; q <= 4; ++q)
                folder.WritePicture("Resources/Texture/Image/answer/" + stage + "Q" + std::to_string(q) + ".png", 4, 4);
        }
    folder.Write("Resources/English.txt", "Back=Back\nquestion_title={0}. {1}\n");
}

// Notes every call that reaches the activity with the watched panels shown at that moment.
class AdCallObserver : public platform::JavaBridge {
public:
    AdCallObserver(platform::JavaBridge& inner, std::function<std::string()> shown) : inner_(inner), shown_(std::move(shown)) {}

    platform::JavaRef FindClass(const std::string& c) override { return inner_.FindClass(c); }
    platform::JavaRef GetStaticObjectField(const platform::JavaRef& c, const std::string& f) override {
        return inner_.GetStaticObjectField(c, f);
    }
    platform::JavaRef CallStaticObjectMethod(const platform::JavaRef& c, const std::string& m, const platform::JavaArgs& a) override {
        return inner_.CallStaticObjectMethod(c, m, a);
    }
    void CallVoidMethod(const platform::JavaRef& o, const std::string& m, const platform::JavaArgs& a) override {
        // The panels are read before the call is forwarded, so the note shows the screen as it was
        // when the request was made, untouched by what the call itself causes.
        std::string shown = shown_();
        calls.push_back(shown.empty() ? m : m + " " + shown);
        inner_.CallVoidMethod(o, m, a);
    }
    std::vector<platform::JavaMessage> TakeMessages() override { return inner_.TakeMessages(); }

    std::vector<std::string> calls;

private:
    platform::JavaBridge& inner_;
    std::function<std::string()> shown_;
};

PlayTest::PlayTest() = default;
PlayTest::~PlayTest() = default;

void PlayTest::SetUp() {
    // The journal and the log outlive a single test, so entries left by an earlier one are dropped
    // here.
    Journal().clear();
    engine::Log::Get().TakeErrors();
    engine::Log::Get().TakeInfo();
    options.saveDir = folder.saveDir();
    options.systemLanguage = "English";
}

void PlayTest::TearDown() {
    // The session goes first because its engine holds a plain pointer to the observer.
    s.reset();
    adCalls.reset();
}

app::Session& PlayTest::Launch(std::function<void(platform::SettingsStore&)> saved, bool tutorialSeen) {
    s.reset();  // one ad facade per process: the previous game's goes first
    adCalls.reset();
    // Only the first launch of a test writes the cases, so `cases` and `answerAreas` must be set
    // before it. The scene and `options` are applied at every launch.
    if (!contentWritten) WriteContent();
    folder.Write("Scenes/Main.json", PlaySceneJson(scene));
    GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
    s = folder.Open(options);
    if (tutorialSeen) s->store().SetInt(PersonData::First, 1);
    // Runs after the tutorial key is set, so `saved` can override it, and before Start, so the
    // game begins with these values.
    if (saved) saved(s->store());
    s->store().Commit();
    s->Start();
    s->Wait(2.5);  // past the bridge's preloads
    // Takes what the start-up reported. State appends its analytics to the list, so the list is
    // emptied after this call, not before.
    State();
    analytics = json::array();
    return *s;
}

void PlayTest::WriteContent() {
    WriteCases(folder, cases, answerAreas);
    contentWritten = true;
}

app::Session& PlayTest::LaunchAt(Position at) { return LaunchAt(at, at); }

app::Session& PlayTest::LaunchAt(Position at, Position max) {
    // All six keys are written each time, so a test that launches in a loop starts every round
    // from the same position, whatever the previous round saved.
    return Launch([=](platform::SettingsStore& store) {
        store.SetInt(PersonData::CurrentJsonId, at.json);
        store.SetInt(PersonData::CurrentStageId, at.stage);
        store.SetInt(PersonData::CurrentSectionId, at.section);
        store.SetInt(PersonData::maxJsonId, max.json);
        store.SetInt(PersonData::maxStageId, max.stage);
        store.SetInt(PersonData::maxSectionId, max.section);
    });
}

void PlayTest::Play() { TapObject("/Canvas/StartBtn"); }

void PlayTest::PlayToPicture() {
    Play();
    TapObject("QuestionPanel:bg/ShowTextBG/CloseBtn");
}

engine::GameObject& PlayTest::Object(const std::string& target) { return *app::ResolveTarget(*s, target); }

void PlayTest::TapObject(const std::string& target) {
    engine::Vec2 c = s->ScreenCentre(Object(target));
    s->Tap(c.x, c.y);
}

void PlayTest::TapPicture(float x, float y) {
    // Converted at the moment of the tap, so the same picture point lands on another pixel once
    // the view has been zoomed or dragged.
    engine::Vec2 at = app::PictureToScreen(*s, x, y);
    s->Tap(at.x, at.y);
}

void PlayTest::PressAnswer() { TapObject("GamePanel:UI/GameImageMask/GameImage/AnswerBtn"); }

void PlayTest::Judge(float x, float y) {
    TapPicture(x, y);
    PressAnswer();
    // The verdict takes a full second; after 0.9 seconds its panel is still closed.
    s->Wait(1.0);
}

// On the picture, clear of the centre where the tests mark their spots.
void PlayTest::PinchBy(float change) {
    const engine::Vec2 centre = s->ScreenCentre(Object("GamePanel:UI/GameImageMask"));  // y down
    const float cx = centre.x, cy = centre.y, d = 100;
    s->Down(0, cx - d / 2, cy);
    s->Down(1, cx + d / 2, cy);
    s->Frames(1);
    // A move to the same place lets a frame record the starting distance of 100 before it changes.
    s->Move(0, cx - d / 2, cy);
    s->Move(1, cx + d / 2, cy);
    s->Frames(1);
    // The change is split evenly about the centre: for 60 the distance becomes 160, each finger
    // ends 80 from the centre, and the zoom goes from 1 to 1.6.
    float d1 = d + change;
    s->Move(0, cx - d1 / 2, cy);
    s->Move(1, cx + d1 / 2, cy);
    s->Frames(1);
    s->Up(0, cx - d1 / 2, cy);
    s->Up(1, cx + d1 / 2, cy);
    s->Frames(1);
}

void PlayTest::DragBy(float dx, float dy) {
    const float x = 200, y = 400;  // screenshot coordinates: y down
    s->Down(0, x, y);
    s->Frames(1);
    s->Move(0, x, y);
    s->Frames(1);
    // `dy` points up while screen y points down, hence the minus: DragBy(100, -200) ends at (300,
    // 600).
    s->Move(0, x + dx, y - dy);
    s->Frames(1);
    s->Up(0, x + dx, y - dy);
    s->Frames(1);
}

json PlayTest::State() {
    json state = json::parse(app::StateReport(*s).dump());
    for (auto& call : state["analytics"]) analytics.push_back(call);
    return state;
}

// `at` throws for a name the report lacks, so a misspelled panel fails the test instead of reading
// as hidden.
bool PlayTest::Shown(const std::string& panel) { return State()["panels"].at(panel).get<bool>(); }

// Call it after Launch, which drops the observer, and once per launch, since a new observer
// forwards to whatever bridge is in place when it is made. Each name must resolve to an object
// with a BasePanel.
void PlayTest::WatchPanelsDuringAdCalls(std::vector<std::string> panels) {
    adCalls = std::make_unique<AdCallObserver>(*s->engine().java(), [this, panels] {
        std::string shown;
        for (auto& p : panels)
            if (Object(p).GetComponent<BasePanel>()->IsShow()) shown += (shown.empty() ? "" : " ") + p;
        return shown;
    });
    s->engine().SetJavaBridge(adCalls.get());
}

// Leaves the list empty, so the next take returns only later calls. WatchPanelsDuringAdCalls must
// have run first.
std::vector<std::string> PlayTest::TakeAdCalls() { return std::exchange(adCalls->calls, {}); }

}  // namespace play_test
