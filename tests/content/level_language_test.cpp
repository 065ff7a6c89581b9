// The cases in the player's language: each language table reads the level file its index entry
// names for it, and a file that is missing, broken or not shaped as the Chinese one gives way
// to the Chinese file with one line that says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/game_data_manager.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "base/log.h"

namespace core_probe {
namespace {

using nlohmann::json;

// One case of two stages whose texts name their language ("en S1", "en S1Q3"), at
// "Json/Case/<lang>".
json CaseIn(const std::string& lang) {
    // The generated names start with a two-character case mark, as in "C1S1". Cutting it with
    // substr(2) leaves "S1", to which the language is prefixed.
    json level = CaseJson(1, 2);
    for (auto& stage : level["stage"]) {
        stage["stageName"] = lang + " " + stage["stageName"].get<std::string>().substr(2);
        for (auto& section : stage["section"]) {
            section["sectionName"] = lang + " " + section["sectionName"].get<std::string>().substr(2);
            // The answer point depends on the section id, so section 3 has x = 30. Every language
            // gets the same points and sizes, which makes the four files fit each other until a
            // test changes one.
            section["answer_x"] = 10 * section["sectionId"].get<int>();
            section["answer_y"] = -20;
            section["answer_w"] = 400;
            section["answer_h"] = 300;
        }
    }
    return level;
}

class LevelLanguage : public GameTest {
protected:
    // Only the Japanese and Russian tables are added here. Launches in Chinese and English expect
    // no error line either, so the base set-up has to come first and provide for those.
    void SetUp() override {
        GameTest::SetUp();
        folder.Write("Resources/Japanese.txt", "Start=スタート\n");
        folder.Write("Resources/Russian.txt", "Start=Играть\n");
    }
    // An index of one case over the given paths (an absent key is left out), and the files of
    // the four languages, the English one changed by `change`.
    void Write(const json& paths, const std::function<void(json&)>& change = {}) {
        json entry = paths;
        entry["stageId"] = 1;
        // Despite its name, sectionNum holds the number of stages, here the two that CaseIn makes.
        entry["sectionNum"] = 2;
        folder.Write("Resources/Json/StageNum/StageConfig.json", json({{"stageNum", 1}, {"stage", {entry}}}).dump());
        // All four files are written every time, whatever the index says, so a test that falls
        // back does so because of its index entry or its changed English file alone.
        for (const char* lang : {"cn", "en", "ja", "ru"}) {
            json level = CaseIn(lang);
            // The std::string makes this a comparison of text and not of pointers. An empty
            // `change` leaves the English file fitting.
            if (lang == std::string("en") && change) change(level);
            folder.Write(std::string("Resources/Json/Case/") + lang + ".json", level.dump());
        }
    }
    static json AllFour() {
        return {{"CnStagePath", "Json/Case/cn"}, {"EnStagePath", "Json/Case/en"}, {"JaStagePath", "Json/Case/ja"},
                {"RuStagePath", "Json/Case/ru"}};
    }
    // The first stage's name as loaded, for a launch in `language` (a system language).
    std::string PlayedIn(const std::string& language) {
        // The system language has to be set before the launch, since the language is chosen while
        // the game starts. It only decides when the store holds no language of its own.
        options.systemLanguage = language;
        Launch();
        auto& list = Manager().jsonDataList;
        // An empty list or a case without stages gives "", so a failed load shows up as a wrong
        // name instead of an access past the end.
        return list.empty() || list[0]->stage.empty() ? "" : list[0]->stage[0]->stageName;
    }
    // Errors and debug lines of the loading.
    std::vector<std::string> Lines() {
        // Errors come first and debug lines after them, so the order is not the order of logging.
        // Debug lines that start with "ad " are left out, as they have nothing to do with loading.
        std::vector<std::string> lines = Errors();
        for (auto& i : engine::Log::Get().TakeInfo())
            if (i.rfind("ad ", 0) != 0) lines.push_back(i);
        return lines;
    }
};

TEST_F(LevelLanguage, EachLanguageReadsItsOwnFile) {
    // French has no table or path of its own and plays the English file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ChineseSimplified", "cn S1"}, {"English", "en S1"}, {"Japanese", "ja S1"}, {"Russian", "ru S1"}, {"French", "en S1"}};
    for (auto& [language, name] : cases) {
        SCOPED_TRACE(language);
        Write(AllFour());
        EXPECT_EQ(PlayedIn(language), name);
        // The arguments run section, stage, case, so this is the first section of stage 2. For "ja
        // S1" the first three characters, "ja ", give "ja S2Q1".
        EXPECT_EQ(Manager().GetSection(1, 2, 1)->sectionName, name.substr(0, 3) + "S2Q1") << "the section names too";
        EXPECT_EQ(Lines(), std::vector<std::string>());
        // Each round needs a clean store, or something kept from the last launch could decide the
        // language or the progress of the next.
        FreshStore();
    }
}

// Reading English in place of a missing Japanese path is expected and silent, unlike a missing
// English path, which is reported below.
TEST_F(LevelLanguage, JapaneseWithoutItsOwnPathReadsTheEnglishFile) {
    json paths = AllFour();
    paths.erase("JaStagePath");
    Write(paths);
    EXPECT_EQ(PlayedIn("Japanese"), "en S1");
    EXPECT_EQ(Lines(), std::vector<std::string>());
}

TEST_F(LevelLanguage, AnIndexNamingOneFileForEveryLanguagePlaysItSilently) {
    Write({{"CnStagePath", "Json/Case/cn"}, {"EnStagePath", "Json/Case/cn"}, {"JaStagePath", "Json/Case/cn"},
           {"RuStagePath", "Json/Case/cn"}});
    // Naming the Chinese file for another language is a valid choice in the index, so it must not
    // be logged as a fallback.
    for (const char* language : {"Chinese", "English", "Japanese", "Russian"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(PlayedIn(language), "cn S1");
        EXPECT_EQ(Lines(), std::vector<std::string>());
        FreshStore();
    }
}

// An empty function means that side stays as it was: a row spoils either the index entry or the
// English file, not both.
struct Fallback {
    const char* what;
    std::function<void(json& paths)> paths;     // changes the index entry
    std::function<void(json& english)> change;  // changes the English file
    std::string line;                           // the one line, whole
};

TEST_F(LevelLanguage, AnEnglishFileThatDoesNotFitGivesWayToTheChineseOneWithOneLine) {
    const std::string file = "level file \"Json/Case/en\" (EnStagePath, case 1 of Json/StageNum/StageConfig)";
    const std::string playing = ": playing Json/Case/cn";
    // The first difference is told in full and the others are only counted. JSON paths count from
    // 0 and the words from 1, so section/2 is "section 3", with x = 10 * 3 = 30. Swapping two
    // sections gives two differences, one for each position; their answer points, which moved
    // along with them, add none.
    const std::vector<Fallback> cases = {
        {"no path", [](json& p) { p.erase("EnStagePath"); }, {},
         "no EnStagePath (case 1 of Json/StageNum/StageConfig): playing Json/Case/cn"},
        {"missing", [](json& p) { p["EnStagePath"] = "Json/Case/gone"; }, {},
         "level file \"Json/Case/gone\" (EnStagePath, case 1 of Json/StageNum/StageConfig) does not exist" + playing},
        {"outside", [](json& p) { p["EnStagePath"] = "../en"; }, {},
         "level file \"../en\" (EnStagePath, case 1 of Json/StageNum/StageConfig) is not a path below the resources" + playing},
        {"not an object", {}, [](json& e) { e = json::array(); }, file + " is empty or not a level file" + playing},
        {"a moved answer point", {}, [](json& e) { e["stage"][1]["section"][2]["answer_y"] = 99; },
         file + " is not shaped as Json/Case/cn: /stage/1/section/2: stage 2 section 3: answer point (30, 99), the Chinese file (30, -20)" + playing},
        {"another answer size", {}, [](json& e) { e["stage"][0]["section"][0]["answer_w"] = 10; },
         file + " is not shaped as Json/Case/cn: /stage/0/section/0: stage 1 section 1: answer size (10, 300), the Chinese file (400, 300)" + playing},
        {"a stage short", {}, [](json& e) { e["stage"].erase(1); },
         file + " is not shaped as Json/Case/cn: /stage: 1 stages, the Chinese file 2 (and 1 more)" + playing},
        {"sections in another order", {}, [](json& e) { std::swap(e["stage"][0]["section"][0], e["stage"][0]["section"][1]); },
         file + " is not shaped as Json/Case/cn: /stage/0/section/0/sectionId: stage 1: section 1 has id 2, the Chinese file 1 (and 1 more)" + playing},
        {"another stage id", {}, [](json& e) { e["stage"][1]["stageId"] = 7; },
         file + " is not shaped as Json/Case/cn: /stage: no stage 2, which the Chinese file has (and 1 more)" + playing},
    };
    for (const Fallback& c : cases) {
        SCOPED_TRACE(c.what);
        json paths = AllFour();
        if (c.paths) c.paths(paths);
        Write(paths, c.change);
        EXPECT_EQ(PlayedIn("English"), "cn S1");
        std::vector<std::string> lines = Lines();
        // The expected lines start with "level file" or "no EnStagePath", so this filter cannot
        // remove one of them.
        lines.erase(std::remove_if(lines.begin(), lines.end(), [](auto& l) { return l.rfind("Json/Case/en: ", 0) == 0; }),
                    lines.end());  // what the parser itself says of a broken file
        // Comparing the whole list also fails on a second line, which keeps the promise of exactly
        // one.
        EXPECT_EQ(lines, std::vector<std::string>({c.line}));
        FreshStore();
    }
}

TEST_F(LevelLanguage, StagesInAnotherOrderAndOtherPicturesStillFit) {
    Write(AllFour(), [](json& e) {
        // Stages are matched by id, so their order is free, while sections must keep theirs. After
        // the swap the first stage in the file is stage 2, hence "en S2" below.
        std::swap(e["stage"][0], e["stage"][1]);
        e["stage"][0]["illust"] = "drawn_for_english.png";
    });
    EXPECT_EQ(PlayedIn("English"), "en S2");
    EXPECT_EQ(Manager().GetStage(1, 1)->stageName, "en S1") << "found by id";
    EXPECT_EQ(Lines(), std::vector<std::string>());
}

TEST_F(LevelLanguage, ProgressCarriesAcrossALanguageSwitch) {
    Write(AllFour());
    options.systemLanguage = "English";
    Launch();
    SolveAndMoveOn();
    SolveAndMoveOn();
    SolveAndMoveOn();
    SolveAndMoveOn();
    // The fifth call solves the first section of stage 2 and moves on, so solved marks exist in
    // both stages before the switch.
    SolveAndMoveOn();  // on to stage 2, section 2
    EXPECT_EQ(Manager().currentSection->sectionName, "en S2Q2");
    // The settings panel's switch: both keys, an empty list, a new scene.
    session->engine().prefs().SetString("Language", "Russian.txt");
    // "Language" and "language" are two separate keys that differ only in case. The records below
    // come out Russian although this one says "En", so the level file follows "Language".
    session->engine().prefs().SetString("language", "En");
    Restart();
    UIGameManager& m = Manager();
    // Case, stage and section ids survive the switch because progress is kept as ids and not as
    // records, and the files share their ids.
    EXPECT_EQ(std::vector<int>({m.CurrentJsonId(), m.CurrentStageId(), m.CurrentSectionId()}), std::vector<int>({1, 2, 2}));
    EXPECT_EQ(m.currentSection->sectionName, "ru S2Q2");
    EXPECT_TRUE(m.GetSection(1, 1, 1)->isPrefect && m.GetSection(1, 2, 1)->isPrefect) << "solved marks rebuilt on the Russian records";
    // The section being played was reached but not solved, so it must not be marked along with the
    // solved ones.
    EXPECT_FALSE(m.GetSection(2, 2, 1)->isPrefect);
}

}  // namespace
}  // namespace core_probe
