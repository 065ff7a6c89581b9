/*
 * Builds a small game on disk and runs it, so that each screen test starts from known content and
 * a known save. The helpers at the top compose JSON for a scene, its prefabs and its cases;
 * WriteGame stores them in the test's folder, and SaveProgress puts a position into the save
 * beside them. Launch then opens a session on that folder, replacing the one before. Content and
 * progress therefore have to be written before launching, while the lookup and tap helpers need a
 * launched session. The game data and the log outlive a session, so set-up and tear-down empty
 * them.
 */
#include "screens_fixture.h"

#include "content/game_data_manager.h"
#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "engine/game_object.h"
#include "base/log.h"
#include "engine/widgets/text.h"
#include "screens_standins.h"

namespace screens_test {

using nlohmann::json;

namespace {

// Layout: a rectangle centred on its parent, or stretched over it.
json Rect(float x, float y, float w, float h) { return {{"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}; }
// The anchors sit on the parent's corners and sizeDelta adds nothing, so the rectangle keeps the
// parent's size at any screen shape.
json Full() { return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}; }
// As wide as the parent and hung from its top edge, with no height of its own. The pivot on the
// upper edge keeps that edge in place if the height changes; list contents use it.
json Top() { return {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 0}}}; }

// Components and children default to empty arrays, so each node carries all four keys. A single
// component must still come as a list, as in {Label()}.
json Node(const std::string& name, json rect, json components = json::array(), json children = json::array()) {
    return {{"name", name}, {"rect", std::move(rect)}, {"components", std::move(components)}, {"children", std::move(children)}};
}
json Picture(const std::string& color = "#808080") { return {{"type", "Image"}, {"color", color}}; }
json Label() { return {{"type", "Text"}}; }
json List() { return {{"type", "ListLayout"}, {"spacing", 4}}; }

// A button with a picture; `method` on `target` when the scene binds its tap.
json Btn(const std::string& name, json rect, const std::string& target = {}, const std::string& method = {}, json children = json::array()) {
    // Without a method no onClick is written, and a tap then does only what a component binds in
    // code. StartBtn, for example, names OnStartBtn, while ReviewBtn is left unbound here.
    json button = {{"type", "Button"}};
    if (!method.empty()) button["onClick"] = {{{"target", target}, {"method", method}}};
    return Node(name, std::move(rect), {Picture(), button}, std::move(children));
}

// The panel's own component comes first and those in `more` follow: StartImage gets
// VaroKaiShiImage, then Image, then Animation.
json Panel(const std::string& name, json component, json children, json more = json::array()) {
    json components = json::array({std::move(component)});
    for (auto& c : more) components.push_back(c);
    return Node(name, Full(), components, std::move(children));
}

json Standin(const std::string& name, json children = json::array()) {
    return Panel(name, {{"type", "ScreensPlayStandin"}, {"panel", name}}, std::move(children));
}

// The Viewport/Content nesting is part of the paths the list tests use, so it cannot be renamed
// alone. Extra nodes become siblings of Viewport, which keeps a close button out of the rows.
json ScrollView(const std::string& name, json rect, json extra = json::array()) {
    json children = {Node("Viewport", Full(), json::array(), {Node("Content", Top(), {List()})})};
    for (auto& c : extra) children.push_back(c);
    return Node(name, std::move(rect), json::array(), children);
}

// A stage entry: the case list's "Section<n>" and the section list's rows.
json StageEntry(const std::string& name, json rect) {
    // The child names are looked up by path, so "Conent" must keep this spelling here and in
    // QuestionTemplate.
    return Node(name, std::move(rect), {Picture(), {{"type", "Button"}}, {{"type", "VaroZhangJie"}}},
                {Node("TitleText", Rect(0, 30, 120, 30), {Label()}), Node("Conent", Rect(0, 0, 120, 30), {Label()}),
                 Node("LockImage", Rect(0, -30, 40, 30), {Picture("#202020")})});
}

json StageTemplate() {
    json children = {Btn("StageTitle", Rect(-150, 60, 260, 80), {}, {}, {Node("bg", Full(), {Picture("#101010")})}),
                     Btn("ContinueBtn", Rect(200, 60, 140, 80))};
    // The centres fall at -225, -75, 75 and 225. At 140 wide, neighbours are 10 apart, and the
    // outer edges at -295 and 295 stay inside the 600 wide stage.
    for (int n = 1; n <= 4; ++n) children.push_back(StageEntry("Section" + std::to_string(n), Rect(-225 + 150 * (n - 1), -50, 140, 100)));
    // The outermost braces make a list holding one component; with one pair fewer, the JSON
    // library would build the component object itself instead of a list.
    return Node("Stage", Rect(0, 0, 600, 220), {{{"type", "VaroStage"}}}, children);
}

json QuestionTemplate() {
    // Neither mark is switched off in the prefab, so a test that finds one inactive knows that the
    // entry's code did it.
    return Node("Question", Rect(0, 0, 560, 120), {Picture(), {{"type", "Button"}}, {{"type", "VaroQuestion"}}},
                {Node("TitleText", Rect(0, 30, 300, 30), {Label()}), Node("Conent", Rect(0, 0, 300, 30), {Label()}),
                 Node("LockImage", Rect(200, 0, 40, 40), {Picture("#202020")}),
                 Node("PrefectImage", Rect(240, 0, 40, 40), {Picture("#20a020")})});
}

json SceneJson(const SceneOptions& o) {
    const std::string start = "/Canvas/StartGamePanel", config = "/Canvas/ConfigPanel";
    char splash[16];
    // Turns an alpha from 0 to 1 into two hex digits, rounded to the nearest: 1 gives ff and 0.5
    // gives 80. Values outside that range would not fit the two digits.
    std::snprintf(splash, sizeof splash, "#ffffff%02x", int(o.splashAlpha * 255 + 0.5f));
    // These become the Canvas's children, so their names are part of each "/Canvas/..." path, in
    // the tests as well as in the targets of the button bindings. Shown also needs a panel's name
    // to be one that PanelNameFromString knows.
    json panels = {
        // The real clue image, where the settings panel's tap-mode control reaches.
        Standin("GamePanel", {Node("Picture", Rect(0, 480, 200, 100), {Picture(), {{"type", "VaroYouXiImage"}}},
                                   {Node("RedPoint", Rect(0, 0, 10, 10), {Picture("#ff0000")}), Node("ResultEffect", Rect(0, 0, 10, 10))})}),
        Standin("QuestionPanel"),
        Standin("HintPanel"),
        Standin("SolvePanel"),
        Panel("StartGamePanel", {{"type", "VaroStartGamePanel"}, {"music", "bg/MusicBtn"}},
              {Node("bg", Full(), json::array(),
                    {Btn("StartBtn", Rect(0, 200, 200, 80), start, "OnStartBtn"), Btn("ReviewBtn", Rect(0, 80, 200, 80)),
                     Btn("MusicBtn", Rect(0, -40, 200, 80)), Btn("OpenBtn", Rect(0, -160, 200, 80)),
                     Btn("AgreementBtn", Rect(-150, -300, 200, 80), start, "OnUtextBtn"),
                     Btn("PrivacyBtn", Rect(150, -300, 200, 80), start, "OnPtextBtn")})}),
        Panel("ChoiceLevelPanel", {{"type", "VaroXuanGuanPanel"}},
              {Btn("BackBtn", Rect(-250, 520, 100, 60)), Node("RigthtNum", Rect(250, 520, 150, 60), json::array(),
                                                              {Node("RightNumText", Full(), {Label()})}),
               ScrollView("Stage Scroll View", Rect(0, -50, 640, 1000))}),
        Panel("SectionPanel", {{"type", "VaroSectionPanel"}},
              {Node("bg", Full(), json::array(),
                    {ScrollView("Section Scroll View", Rect(0, -50, 600, 900), {Btn("CloseBtn", Rect(250, 420, 80, 60))})})}),
        Panel("ShowSectionQuestionPanel", {{"type", "VaroShowQuestionPanel"}}, {ScrollView("Question Scroll View", Rect(0, -50, 640, 1000))}),
        Panel("LogPanel", {{"type", "VaroLogPanel"}, {"logTextObj", "Prefab/LogLine"}, {"content", "bg/ShowTextBG/Content"}},
              {Node("bg", Full(), json::array(),
                    {Node("ShowTextBG", Rect(0, 0, 600, 900), json::array(),
                          {Btn("CloseBtn", Rect(250, 400, 80, 60)), Node("Content", Top(), {List()})})})}),
        Panel("ConfigPanel", {{"type", "VaroSheZhiPanel"}, {"music", "bg/IsConfigBG/MusicBtn"}, {"_GameIamge", "/Canvas/GamePanel/Picture"}},
              {Node("bg", Full(), json::array(),
                    {Node("IsConfigBG", Rect(0, 0, 500, 700), json::array(),
                          {Btn("ShareBtn", Rect(0, 250, 200, 80)), Btn("MusicBtn", Rect(0, 150, 200, 80)),
                           Btn("CloseBtn", Rect(0, 50, 200, 80)),
                           Btn("CnBtn", Rect(-120, -50, 200, 80), config, "ChangeCn", {Node("Current", Rect(0, -30, 100, 6))}),
                           Btn("EnBtn", Rect(120, -50, 200, 80), config, "ChangeEn", {Node("Current", Rect(0, -30, 100, 6))}),
                           Btn("JaBtn", Rect(-120, -100, 200, 40), config, "ChangeJa", {Node("Current", Rect(0, -15, 100, 6))}),
                           Btn("RuBtn", Rect(120, -100, 200, 40), config, "ChangeRu", {Node("Current", Rect(0, -15, 100, 6))}),
                           Btn("ClickWayBtn", Rect(0, -150, 200, 80), config, "OnChangeClickWay")})}),
               Node("AdBG", Rect(0, -450, 400, 100), {Picture()}, {Btn("CloseBtn", Rect(150, 0, 60, 60), config, "CloseAds")})}),
        Panel("RcommendPanel", {{"type", "RcommendPanel"}}, {Btn("CloseBtn", Rect(0, -400, 100, 60), "/Canvas/RcommendPanel", "Close")},
              {Picture()}),
        Panel("StageStrart", {{"type", "VaroZhangJieStrart"}},
              {Node("bg", Rect(0, 100, 400, 300), {Picture()}),
               Node("ShowText", Rect(0, -200, 500, 200), json::array(),
                    {Node("Title", Rect(0, 50, 500, 80), {Label()}), Node("Content", Rect(0, -50, 500, 80), {Label()})})},
              {Picture("#000000")}),
        Node("ReviewPanel", Full(), {{{"type", "ReviewPanel"}}},
             {Node("bg", Full(), json::array(), {Btn("NoThanksBtn", Rect(-150, 0, 200, 80)), Btn("ReviewBtn", Rect(150, 0, 200, 80))})}),
        Node("Ad2Panel", Full(), {{{"type", "Ad2Panel"}}}, {Node("bg", Full(), json::array(), {Btn("CloseBtn", Rect(0, 0, 100, 100))})}),
        Node("NetAnchor", Rect(100, 100, 10, 10)),
        Node("NetConnect", Rect(5, 7, 50, 50), {{{"type", "NetConnect"}, {"startPos", "/Canvas/NetAnchor"}}}),
        [] {  // the no-network notice, which a control of the scene would show
            // Node has no argument for the active flag, so the object is built first and switched
            // off afterwards, inside a lambda called on the spot.
            json notice = Node("NoNet", Rect(-300, -550, 20, 20), {Picture()});
            notice["active"] = false;
            return notice;
        }(),
        Node("Inter", Rect(0, 0, 1, 1), {{{"type", "Inter"}, {"notNet", "/Canvas/NoNet"}}}),
        Panel("StartImage", {{"type", "VaroKaiShiImage"}}, json::array(),
              {{{"type", "Image"}, {"color", splash}}, {{"type", "Animation"}, {"duration", 0.5}}}),
    };
    json objects = json::array();
    // Left out when a test wants a scene without the ad object; when present it stands before the
    // Manager in the list of roots.
    if (o.adFacade) objects.push_back({{"name", "AdmobInterface"}, {"components", {{{"type", "AdmobInterface"}}}}});
    objects.push_back(
        {{"name", "Manager"}, {"components", {{{"type", "UIGameManager"}, {"storeUrl", "https://store.example/app/pinpoint"}}}}});
    objects.push_back({{"name", "PlayButtonAudio"}, {"components", {{{"type", "AudioSource"}, {"volume", o.buttonVolume}}}}});
    objects.push_back({{"name", "Canvas"},
                       {"rect", json::object()},
                       {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
                       {"children", panels}});
    // Music and button sounds have separate audio sources with separate volumes, so a test can
    // tell which of the two a control changes.
    objects.push_back({{"name", "UICamera"}, {"components", {{{"type", "UICamera"}}, {{"type", "AudioSource"}, {"volume", o.musicVolume}}}}});
    return {{"objects", objects}};
}

json CaseJson(int c, int stages) {
    // Starting from an empty array matters when `stages` is 0 or less: the loop is skipped and the
    // file holds an empty list, not null.
    json list = json::array();
    for (int st = 1; st <= stages; ++st) {
        std::string name = "C" + std::to_string(c) + "S" + std::to_string(st);
        json sections = json::array();
        for (int q = 1; q <= 4; ++q) {
            // The numbers make each text unique: case 1, stage 2, question 3 becomes "C1S2Q3" with
            // "Where? 1.2.3" and "There 1.2.3". A wrong entry on a screen thus shows where it came
            // from.
            std::string at = std::to_string(c) + "." + std::to_string(st) + "." + std::to_string(q);
            sections.push_back({{"sectionId", q}, {"sectionName", name + "Q" + std::to_string(q)}, {"question", "Where? " + at},
                                {"answer", "There " + at}});
        }
        list.push_back({{"stageId", st}, {"stageName", name}, {"illust", name}, {"section", sections}});
    }
    return {{"stage", list}};
}

}  // namespace

void ScreensTest::SetUp() {
    Calls().clear();
    // The log is shared by the whole process, so entries left by an earlier test are taken out and
    // dropped before this one begins.
    engine::Log::Get().TakeErrors();
    engine::Log::Get().TakeInfo();
    options.saveDir = folder.saveDir();
    options.systemLanguage = "English";
}

void ScreensTest::TearDown() {
    // The session goes first, so that its objects are gone before the shared data they may use is
    // emptied.
    s.reset();
    GameDataManager::Instance().jsonDataList.clear();
}

void ScreensTest::WriteGame(const Content& content, const SceneOptions& scene) {
    json entries = json::array();
    int cases = int(content.stagesPerCase.size());
    for (int c = 1; c <= cases; ++c) {
        std::string path = "Json/Case/Case" + std::to_string(c);
        int stages = content.stagesPerCase[std::size_t(c - 1)];
        // sectionNum is the count the index announces. The case file written below normally holds
        // as many stages, but an entry in fileStages gives it another number, so a test can make
        // the two disagree.
        entries.push_back({{"stageId", c}, {"CnStagePath", path}, {"sectionNum", stages}});
        auto file = content.fileStages.find(c);
        folder.Write("Resources/" + path + ".json", CaseJson(c, file == content.fileStages.end() ? stages : file->second).dump());
        // Cases count from 1 but their pictures from 0: case 1 uses case/0.png and title_0.png.
        folder.WritePicture("Resources/Texture/case/" + std::to_string(c - 1) + ".png", 4, 4);
        folder.WritePicture("Resources/Texture/stage/title_" + std::to_string(c - 1) + ".png", 4, 4);
    }
    // A negative stageNum stands for the real number of cases; any other value is written as
    // given, even when it differs from the entries that follow.
    json index = {{"stageNum", content.stageNum < 0 ? cases : content.stageNum}, {"stage", entries}};
    folder.Write("Resources/Json/StageNum/StageConfig.json", index.dump());
    for (const char* p : {"Texture/top/btn_music_on", "Texture/top/btn_music_off", "Texture/play/btn_music_on",
                          "Texture/play/btn_music_off", "Texture/Image/illust/Stage1_1"})
        folder.WritePicture("Resources/" + std::string(p) + ".png", 4, 4);
    folder.Write("Resources/Prefab/Stage.json", StageTemplate().dump());
    folder.Write("Resources/Prefab/Section.json", StageEntry("Section", Rect(0, 0, 560, 100)).dump());
    folder.Write("Resources/Prefab/Question.json", QuestionTemplate().dump());
    // This path has to match the logTextObj that SceneJson gives to LogPanel.
    folder.Write("Resources/Prefab/LogLine.json", Node("LogLine", Rect(0, 0, 560, 120), {Label()}).dump());
    // The labels with a number or a name, in each language's own form.
    folder.Write("Resources/Chinese.txt", "Start=开始\nchapter_number=第{0}章\nquestion_number=问题{0}\nintro_title=日记.{1}\n"
                                          "question_title={0}.{1}\nlog_answer=（{0}）\n");
    // {0} and {1} mark where values go: question_title with 1 and C1S1Q1 reads "1. C1S1Q1". The
    // list and log tests compare these texts to the letter, so a changed space or dot here breaks
    // them.
    folder.Write("Resources/English.txt", "Start=Start\nchapter_number=Chapter {0}\nquestion_number=Question {0}\n"
                                          "intro_title=Chapter {0}\nquestion_title={0}. {1}\nlog_answer=Answer: {0}\n");
    folder.Write("Resources/Japanese.txt", "Start=スタート\nchapter_number=第{0}章\nquestion_number=問題{0}\nintro_title=第{0}章\n"
                                           "question_title={0}. {1}\nlog_answer=答え：{0}\n");
    folder.Write("Resources/Russian.txt", "Start=Старт\nchapter_number=Глава {0}\nquestion_number=Вопрос {0}\n"
                                          "intro_title=Глава {0}\nquestion_title={0}. {1}\nlog_answer=Ответ: {0}\n");
    folder.Write("config/game.json", json{{"web",
                                           {{"secondStorePage", "https://store.example/app/detective-2"},
                                            {"userAgreement", "https://pinpoint.example/p1.html"},
                                            {"privacyPolicy", "https://pinpoint.example/p2.html"}}}}
                                         .dump());
    folder.Write("Scenes/Main.json", SceneJson(scene).dump(1));
    // From here on SaveProgress and Launch leave the files alone; without the flag they would
    // write the default game over a test's own content.
    written_ = true;
}

void ScreensTest::SaveProgress(int json, int stage, int section, int maxJson, int maxStage, int maxSection) {
    // The first three numbers are the current case, stage and question, the last three the
    // furthest ones reached.
    if (!written_) WriteGame();
    // The running session is closed before another opens the same save folder, so the two never
    // hold the store at once. A test has to launch again afterwards.
    s.reset();
    // This session is opened but never started, so no start-up code can change the values. It
    // closes at the end of the function, after Commit.
    auto session = folder.Open(options);
    auto& store = session->store();
    store.SetInt(PersonData::CurrentJsonId, json);
    store.SetInt(PersonData::CurrentStageId, stage);
    store.SetInt(PersonData::CurrentSectionId, section);
    store.SetInt(PersonData::maxJsonId, maxJson);
    store.SetInt(PersonData::maxStageId, maxStage);
    store.SetInt(PersonData::maxSectionId, maxSection);
    store.Commit();
}

app::Session& ScreensTest::Launch(std::function<void(app::Session&)> before) {
    if (!written_) WriteGame();
    // The old session is destroyed before the shared data is emptied and the next one opened.
    // References to its objects end here.
    s.reset();
    GameDataManager::Instance().jsonDataList.clear();  // what a new process starts with
    s = folder.Open(options);
    // The hook sees an open store but no started game, which makes it the place for preferences
    // that start-up reads.
    if (before) before(*s);
    s->Start();
    s->Frames(1);
    return *s;
}

app::Session& ScreensTest::LaunchPastSplash(std::function<void(app::Session&)> before) {
    Launch(std::move(before));
    s->Wait(1.6);  // one second, then the half-second fade
    // An EXPECT because the function returns a value: googletest's ASSERT macros return without
    // one and do not compile here.
    EXPECT_FALSE(Object("/Canvas/StartImage").activeSelf()) << "the splash is gone";
    return *s;
}

UIGameManager& ScreensTest::Manager() { return UIGameManager::Instance(); }

engine::GameObject& ScreensTest::Object(const std::string& scenePath) {
    engine::GameObject* o = s->engine().scene().FindByPath(scenePath);
    // A missing object ends the test with its path in the message, where a null pointer would
    // crash the whole run.
    if (!o) throw std::runtime_error("no object " + scenePath);
    return *o;
}

void ScreensTest::Tap(const std::string& scenePath) {
    // The tap goes to the object's centre on the screen, not to the object itself, so whatever
    // lies over that point can receive it instead. Tests rely on this to act as a player does.
    engine::Vec2 at = s->ScreenCentre(Object(scenePath));
    s->Tap(at.x, at.y);
}

bool ScreensTest::Shown(const std::string& panelName) {
    auto name = PanelNameFromString(panelName);
    // An unknown name is a mistake in the test, so it throws; returning false would let an
    // EXPECT_FALSE pass on a misspelt panel.
    if (!name) throw std::runtime_error("no panel name " + panelName);
    return Manager().GetPanel<BasePanel>(*name).IsShow();
}

std::string ScreensTest::TextOf(const std::string& scenePath) {
    auto* text = Object(scenePath).GetComponent<engine::Text>();
    if (!text) throw std::runtime_error(scenePath + " has no text");
    return text->text();
}

std::vector<std::string> ScreensTest::LiveChildren(const std::string& scenePath) {
    std::vector<std::string> names;
    for (auto& c : Object(scenePath).children())
        if (!c->destroyed) names.push_back(c->name());
    return names;
}

void ScreensTest::ToTheGame() {
    Tap("/Canvas/StartGamePanel/bg/StartBtn");
    // The intro appears only before some questions, and it must be tapped away before the game can
    // be used. When it is absent the tap is left out, as it would land on the screen beneath.
    if (Shown("StageStrart")) Tap("/Canvas/StageStrart/bg");
}

// Hands over the errors gathered since they were last taken, SetUp being the first to do so.
std::vector<std::string> ScreensTest::Errors() { return engine::Log::Get().TakeErrors(); }

}  // namespace screens_test
