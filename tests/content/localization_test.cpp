// The language tables: their format, the choice of table, the labels that use it, and the
// re-read from the streaming assets.
#include <gtest/gtest.h>

#include "content/language_table.h"
#include "content/localization_manager.h"
#include "core/game_fixture.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/text.h"

namespace core_probe {
namespace {

using Entries = std::map<std::string, std::string>;

// Each row parses one text into a table that may already hold entries. The whole table is
// compared, so an entry too many fails as well as a wrong value.
TEST(LanguageTable, LinesSplitAtTheirEqualSigns) {
    struct Case {
        const char* what;
        Entries before;
        const char* text;
        Entries after;
    };
    // The value runs from the first = to the second or to the end of the line: "k=v=rest=more"
    // gives "v" and drops the rest, and "k==v" gives an empty value.
    const Case cases[] = {
        {"key and value", {}, "Start=开始", {{"Start", "开始"}}},
        {"a second = ends the value", {}, "k=v=rest=more", {{"k", "v"}}},
        {"an empty value between two =", {}, "k==v", {{"k", ""}}},
        {"nothing is trimmed", {}, "Back to list = 返回 ", {{"Back to list ", " 返回 "}}},
        {"the first line of a key wins", {}, "k=1\nk=2", {{"k", "1"}}},
        {"entries already there keep their values", {{"k", "old"}}, "k=new\nn=1", {{"k", "old"}, {"n", "1"}}},
        {"a carriage return before the line feed is dropped", {}, "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        {"only the one at the very end of a line", {}, "a=1\r2\n", {{"a", "1\r2"}}},
        {"lines without = are skipped, the empty last line too", {}, "title\n\nk=v\n", {{"k", "v"}}},
        {"an = first gives the empty key", {}, "=v", {{"", "v"}}},
        {"no text, no entries", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsing adds to the table it is given, so each row works on a copy of its starting
        // entries.
        Entries table = c.before;
        AddLanguageEntries(c.text, table);
        EXPECT_EQ(table, c.after);
    }
}

class Localization : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteCases(folder, {1});
        // Only the Chinese table ends its lines with a carriage return and a line feed, so a label
        // in Chinese shows whether the carriage return was removed.
        folder.Write("Resources/Chinese.txt", "Start=开始\r\nSettings=设置\r\n");
        folder.Write("Resources/English.txt", "Start=Start\nSettings=Settings\n");
        folder.Write("Resources/Japanese.txt", "Start=スタート\n");
        folder.Write("Resources/Russian.txt", "Start=Старт\n");
    }
    LocalizationManager& Table() { return LocalizationManager::GetInstance(); }
    // Needs an object of that name that has a Text component; nothing is checked on the way.
    std::string TextOf(const std::string& object) {
        return session->engine().scene().FindByName(object)->GetComponent<engine::Text>()->text();
    }
};

TEST_F(Localization, TheTableComesFromTheLanguageKeyOrTheSystemLanguage) {
    struct Case {
        const char* stored;  // nullptr: no "Language" key
        const char* system;
        const char* table;
        const char* start;
    };
    // An empty stored name counts as no key and leaves the choice to the system language, while
    // any other stored name wins over it. Traditional Chinese goes to English like any language
    // without a table. The Japanese and Russian names keep their ".txt", and the rest of the game
    // compares against exactly these strings.
    const Case cases[] = {
        {nullptr, "Chinese", "Chinese", "开始"},
        {nullptr, "ChineseSimplified", "Chinese", "开始"},
        {nullptr, "ChineseTraditional", "English", "Start"},
        {nullptr, "Japanese", "Japanese.txt", "スタート"},
        {nullptr, "Russian", "Russian.txt", "Старт"},
        {nullptr, "German", "English", "Start"},
        {"", "Japanese", "Japanese.txt", "スタート"},
        {"Chinese", "Russian", "Chinese", "开始"},
        {"English", "Chinese", "English", "Start"},
    };
    for (const Case& c : cases) {
        // The row's name may be null, so it is replaced before a string is built from it.
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " / " + c.system);
        options.systemLanguage = c.system;
        FreshStore();
        // The key has to be in the store before the scene wakes, because the table is chosen then.
        Launch([&](app::Session& s) {
            if (c.stored) s.store().SetString("Language", c.stored);
        });
        EXPECT_EQ(Table().language, c.table);
        EXPECT_EQ(Table().GetValue("Start"), std::optional<std::string>(c.start));
        EXPECT_EQ(Table().GetValue("Nope"), std::nullopt);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(Localization, ATableThatDoesNotExistIsReportedAndLeavesTheTableEmpty) {
    // This first launch fills the table, so finding it empty later proves that the second launch
    // cleared it and not that it was never filled.
    Launch();
    ASSERT_FALSE(Table().dic.empty());
    FreshStore();
    Launch([](app::Session& s) { s.store().SetString("Language", "Klingon"); });
    EXPECT_EQ(Errors(), std::vector<std::string>{"language table \"Klingon\" does not exist"});
    // The requested name is kept even though nothing could be read for it.
    EXPECT_EQ(Table().language, "Klingon");
    EXPECT_TRUE(Table().dic.empty()) << "every wake starts the table afresh";
}

TEST_F(Localization, LabelsAreTranslatedOnceWhenTheyStartAndTextHelpKeepsSpacesFromBreaking) {
    options.systemLanguage = "Chinese";
    nlohmann::json scene = nlohmann::json::parse(SceneJson(DrivenPanels()));
    // Builds an object with a Text and one further component that works on that text.
    auto label = [](const char* name, const char* text, const char* component) {
        return nlohmann::json{{"name", name}, {"components", {{{"type", "Text"}, {"text", text}}, {{"type", component}}}}};
    };
    scene["objects"].push_back(label("StartLabel", "Start", "LocalizationText"));
    scene["objects"].push_back(label("UnknownLabel", "Nope", "LocalizationText"));
    scene["objects"].push_back(label("Notice", "Press the  button", "TextHelp"));
    // The scene has to be written before the launch that loads it.
    WriteScene(scene.dump());
    Launch();
    EXPECT_EQ(TextOf("StartLabel"), "开始") << "no carriage return left from the table's line ends";
    // An unknown key blanks the label; it does not leave the key standing as text.
    EXPECT_EQ(TextOf("UnknownLabel"), "");
    // Each space becomes its own no-break space, so the double space stays double.
    EXPECT_EQ(TextOf("Notice"), "Press\u00A0the\u00A0\u00A0button");

    auto* notice = session->engine().scene().FindByName("Notice")->GetComponent<engine::Text>();
    // The replacement also holds for text set later, not just for what the scene started with.
    notice->SetText("Case closed at last");
    EXPECT_EQ(notice->text(), "Case\u00A0closed\u00A0at\u00A0last");
    EXPECT_EQ(notice->text().find(' '), std::string::npos);
}

TEST_F(Localization, ReadingTheStreamingTableAddsOnlyTheMissingKeys) {
    folder.Write("StreamingAssets/English", "Start=Begin\nMore=More\n");
    Launch();
    // This only starts the read. The result arrives with a later frame, so the table must be
    // unchanged on the next line.
    Manager().ChangeLaug();
    EXPECT_EQ(Table().GetValue("More"), std::nullopt) << "the read completes in a later frame";
    session->Frames(1);
    EXPECT_EQ(Table().GetValue("More"), std::optional<std::string>("More"));
    // The streaming file says "Begin", but the key was already there and the first value wins.
    EXPECT_EQ(Table().GetValue("Start"), std::optional<std::string>("Start"));
    EXPECT_EQ(Table().GetValue("Settings"), std::optional<std::string>("Settings"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Localization, AFailedReadIsReportedAndLeavesTheTableAsItWas) {
    Launch();
    // A copy, not a reference, or the comparison at the end would hold the table against itself.
    std::map<std::string, std::string> before = Table().dic;
    // No streaming file was written in this test, so the read has to fail, and the entries already
    // loaded must survive it.
    Manager().ChangeLaug();
    session->Frames(2);
    EXPECT_EQ(Errors(), std::vector<std::string>{"language table not read: cannot read StreamingAssets/English"});
    EXPECT_EQ(Table().dic, before);
}

}  // namespace
}  // namespace core_probe
