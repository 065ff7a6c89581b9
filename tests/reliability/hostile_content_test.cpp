// Content made by a careless or hostile author, each laid over the shipped data with --data:
// files far past their size limits (sparse, so they take no room on disk), pictures that are no
// pictures, links out of the folder, marks and duplicates in the language tables, indexes that
// give nothing to play, templates that multiply. Each goes through `pinpoint validate`, which
// must name the problem and end with status 1, and through play, where the driver's errors must
// name it and the game must play on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/loop/command_line.h"
#include "support/content_folder.h"
#include "support/program_run.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using testing_support::ContentFolder;
using testing_support::RunPinpoint;

// The suffix keeps the shift in 64 bits, since 40 << 30 does not fit a 32-bit int. The result,
// 42949672960, is spelled out in the expected messages below, so the two change together. It is
// also exactly ten times 2^32: a size cut to 32 bits anywhere on the way would read as 0 and slip
// under every limit.
constexpr std::uintmax_t k40GB = 40ull << 30;
const std::string kIllust = "Resources/Texture/Image/illust/Stage1_1.png";
const std::string kIndex = "Resources/Json/StageNum/StageConfig.json";

// Read in binary, so the bytes come back unaltered, pictures included. A file that cannot be
// opened gives an empty string and no error; a case built on it would then write different content
// than its name says.
std::string Shipped(const std::string& relative) {
    std::ifstream in(app::ShippedData() / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of `size` bytes that holds none: the file system keeps the hole.
void Sparse(ContentFolder& f, const std::string& relative, std::uintmax_t size) {
    // resize_file only changes a file that exists, so an empty one is made first.
    f.Write(relative, "");
    fs::resize_file(f.root() / relative, size);
}

// Most significant byte first, the order PNG uses: 16384 is 0x00004000 and gives the bytes 00 00
// 40 00. The braces build the string from four chars, so zero bytes are kept.
std::string Be32(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
// The length counts the data alone, without the four letters of the type. The checksum place is
// filled with zero instead of a computed value, so the cases made from this expect the header's
// size to be reported, not the checksum.
std::string Chunk(const char* type, const std::string& data) { return Be32(std::uint32_t(data.size())) + type + data + Be32(0); }
// A PNG whose header claims `w` x `h` pixels, with a few bytes of data.
std::string PngClaiming(std::uint32_t w, std::uint32_t h) {
    // Both literals are given their length, because the second holds zero bytes: without the 5 it
    // would end after two bytes, and the header would be 10 bytes long instead of the 13 (4 + 4 +
    // 5) that IHDR has.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", Be32(w) + Be32(h) + std::string("\x08\x06\x00\x00\x00", 5)) +
           Chunk("IDAT", std::string(16, '\0')) + Chunk("IEND", "");
}
// The fixed seed gives the same bytes on every run, so a failure can be repeated, and the outcome
// does not hang on a chance match with a real file header.
std::string RandomBytes(std::size_t n) {
    std::mt19937 random(7);
    std::string s(n, '\0');
    for (char& c : s) c = char(random());
    return s;
}
// A whole PNG with its pixel data scrambled: every chunk is in place, only decoding finds it out.
std::string Scrambled(const std::string& png) {
    // `png` must hold an IDAT chunk. Its data begin 4 bytes after the position found; the first 4
    // of them, with the two-byte zlib header, are left alone, and the next 192 are changed. An XOR
    // with a constant other than zero alters every byte it touches. The chunks stay in place only
    // while the first IDAT holds at least 196 bytes, as a shorter one would let the loop run into
    // the chunk behind it.
    std::string s = png;
    const std::size_t at = s.find("IDAT");
    for (std::size_t i = at + 8; i < at + 200 && i < s.size(); ++i) s[i] = char(s[i] ^ 0x5a);
    return s;
}

// The text behind the link may be perfectly good content, as in most of the cases that use this,
// so that only the place it leads to can be the reason for refusing it. The target has one fixed
// name, which means one link for each `outside` folder. create_symlink makes no parent folders,
// hence the call before it.
void Link(ContentFolder& f, ContentFolder& outside, const std::string& relative, const std::string& text) {
    outside.Write("target", text);
    fs::create_directories((f.root() / relative).parent_path());
    fs::create_symlink(outside.root() / "target", f.root() / relative);
}

// Parsing throws when the shipped file is missing or broken, which fails the case at once instead
// of letting it run on something else.
json ShippedJson(const std::string& relative) { return json::parse(Shipped(relative)); }

// One row of the table below. Each row runs twice, once through `validate` and once through play,
// and `write` is called afresh for both with new, empty folders. `outside` is a second folder
// beside the content, used by the rows that make links out of it. An empty `checked` or `played`
// drops only the search for the message: the run itself must still end in good order.
struct Hostile {
    const char* name;
    std::function<void(ContentFolder&, ContentFolder& outside)> write;
    std::string checked;  // part of a line of `validate`; empty: none expected of this case
    std::string played;   // part of one of the driver's errors; empty: none expected
};

const Hostile kCases[] = {
    // Past the size limits.
    {"level file of 40 GB", [](auto& f, auto&) { Sparse(f, "Resources/Json/Level/Case2.json", k40GB); },
     "Resources/Json/Level/Case2.json: 42949672960 bytes, past the 1048576 bytes a level file may have",
     "Case2.json: 42949672960 bytes, past the 1048576 bytes a level file may have; not used"},
    {"level index of 40 GB", [](auto& f, auto&) { Sparse(f, kIndex, k40GB); },
     "StageConfig.json: 42949672960 bytes, past the 4194304 bytes the level index may have", "past the 4194304 bytes the level index may have"},
    {"language table of 40 GB", [](auto& f, auto&) { Sparse(f, "Resources/English.txt", k40GB); },
     "Resources/English.txt: 42949672960 bytes, past the 262144 bytes a language table may have",
     "English.txt: 42949672960 bytes, past the 262144 bytes a language table may have; not used"},
    {"streamed table of 40 GB", [](auto& f, auto&) { Sparse(f, "StreamingAssets/English", k40GB); },
     "StreamingAssets/English: 42949672960 bytes, past the 262144 bytes a language table may have", ""},
    {"template of 40 GB", [](auto& f, auto&) { Sparse(f, "Resources/Prefab/Stage.json", k40GB); },
     "Resources/Prefab/Stage.json: 42949672960 bytes, past the 1048576 bytes an object template may have",
     "Stage.json: 42949672960 bytes, past the 1048576 bytes an object template may have; not used"},
    {"picture of 40 GB", [](auto& f, auto&) { Sparse(f, kIllust, k40GB); },
     "Stage1_1.png: 42949672960 bytes, past the 33554432 bytes a picture may have", "Stage1_1.png: 42949672960 bytes, past the 33554432 bytes a picture may have; not used"},

    // Pictures that are no pictures.
    {"picture of zero bytes", [](auto& f, auto&) { f.Write(kIllust, ""); }, "Stage1_1.png: an empty file", "Stage1_1.png: an empty file; not shown"},
    {"picture of random bytes", [](auto& f, auto&) { f.Write(kIllust, RandomBytes(5000)); },
     "Stage1_1.png: not a PNG or JPEG picture", "Stage1_1.png: not a PNG or JPEG picture; not shown"},
    {"picture cut in half", [](auto& f, auto&) { const std::string png = Shipped(kIllust); f.Write(kIllust, png.substr(0, png.size() / 2)); },
     "Stage1_1.png: a PNG cut off", "Stage1_1.png: a PNG cut off"},
    {"picture claiming 16384 x 16384", [](auto& f, auto&) { f.Write(kIllust, PngClaiming(16384, 16384)); },
     "Stage1_1.png: the header gives 16384x16384 pixels, more than the 4096-pixel side", "Stage1_1.png: the header gives 16384x16384 pixels"},
    {"picture claiming 100000 x 100000", [](auto& f, auto&) { f.Write(kIllust, PngClaiming(100000, 100000)); },
     "Stage1_1.png: the header gives 100000x100000 pixels", "Stage1_1.png: the header gives 100000x100000 pixels"},
    {"picture with scrambled data", [](auto& f, auto&) { f.Write(kIllust, Scrambled(Shipped(kIllust))); },
     "Stage1_1.png: a damaged picture: it does not decode", "Stage1_1.png: the picture cannot be drawn"},
    {"title picture of the stage select template empty", [](auto& f, auto&) { f.Write("Resources/Texture/stage/title_0.png", ""); },
     "title_0.png: an empty file", "title_0.png: an empty file; not shown"},

    // Links out of the folder: refused and named, the shipped file taken instead.
    {"level file linked out", [](auto& f, auto& out) { Link(f, out, "Resources/Json/Level/Case1.json", Shipped("Resources/Json/Level/Case1.json")); },
     "Resources/Json/Level/Case1.json: leads out of its content folder", "Case1.json: leads out of its content folder"},
    {"language table linked out", [](auto& f, auto& out) { Link(f, out, "Resources/English.txt", "answer_button=OUTSIDE\n"); },
     "Resources/English.txt: leads out of its content folder", "English.txt: leads out of its content folder"},
    {"picture linked out", [](auto& f, auto& out) { Link(f, out, kIllust, Shipped(kIllust)); },
     "Stage1_1.png: leads out of its content folder", "Stage1_1.png: leads out of its content folder"},
    {"build settings linked out", [](auto& f, auto& out) { Link(f, out, "config/game.json", Shipped("config/game.json")); },
     "config/game.json: leads out of its content folder", "config/game.json: leads out of its content folder"},

    // Language tables, indexes and level files.
    {"duplicate keys", [](auto& f, auto&) { f.Write("Resources/English.txt", "answer_button=Again\n" + Shipped("Resources/English.txt")); },
     "Resources/English: line 2: the key \"answer_button\" was given on line 1; the game keeps that first text", ""},
    {"empty level index", [](auto& f, auto&) { f.Write(kIndex, ""); }, "Json/StageNum/StageConfig: the level index is empty",
     "Json/StageNum/StageConfig: the level index is empty; no case is loaded"},
    {"stageNum 0", [](auto& f, auto&) { json j = ShippedJson(kIndex); j["stageNum"] = 0; f.Write(kIndex, j.dump()); },
     "Json/StageNum/StageConfig: /stageNum: no cases: stageNum is 0", "Json/StageNum/StageConfig: stageNum is 0: no cases to play"},
    {"empty level file", [](auto& f, auto&) { f.Write("Resources/Json/Level/Case2.json", ""); },
     "Json/Level/Case2: the level file is empty; the game skips it, and every later case moves up one place",
     "level file \"Json/Level/Case2\" is empty; skipped, so every later case moves up one place"},
    {"broken level file", [](auto& f, auto&) { f.Write("Resources/Json/Level/Case2.json", "{\"stage\": [{"); },
     "Json/Level/Case2: the level file is broken; the game skips it", "level file \"Json/Level/Case2\" is broken; skipped"},

    // What validate used to call clean.
    {"an English text of 1 MB", [](auto& f, auto&) {
         // The million characters stay below the 1048576 bytes a level file may have, leaving
         // 48576 for the rest of the file. The size limit therefore lets it through, and the
         // length of the text itself has to be noticed.
         json j = ShippedJson("Resources/Json/Level/Case1_En.json");
         j["stage"][0]["section"][0]["question"] = std::string(1000000, 'a');
         f.Write("Resources/Json/Level/Case1_En.json", j.dump());
     }, "Json/Level/Case1_En: /stage/0/section/0/question: 1000000 characters, more than any screen shows", ""},
    {"sound of 40 GB", [](auto& f, auto&) { Sparse(f, "Resources/Sound/music.ogg", k40GB); },
     "Resources/Sound/music.ogg: 42949672960 bytes, past the 33554432 bytes a sound may have", ""},
    {"sound of random bytes", [](auto& f, auto&) { f.Write("Resources/Sound/click.ogg", RandomBytes(5000)); },
     "Resources/Sound/click.ogg: not a sound: no Ogg, WAV or MP3 header", ""},
    {"web settings that are a number", [](auto& f, auto&) { json j = ShippedJson("config/game.json"); j["web"] = 5; f.Write("config/game.json", j.dump()); },
     "config/game.json: /web: should be a section {...}, found 5", ""},
    {"a javascript: address", [](auto& f, auto&) {
         // The setting stays a string in valid JSON, so only a look at how the address begins can
         // find it.
         json j = ShippedJson("config/game.json");
         j["web"]["userAgreement"] = "javascript:alert(1)";
         f.Write("config/game.json", j.dump());
     }, "config/game.json: /web/userAgreement: not a web address (http:// or https://): \"javascript:alert(1)\"", ""},
    {"a link loop", [](auto& f, auto&) {
         // The link points at itself, so following it ends in an error of the system and not in a
         // file. It differs from the links above in that it does not lead out of the folder.
         fs::create_directories((f.root() / kIllust).parent_path());
         fs::create_symlink(f.root() / kIllust, f.root() / kIllust);
     }, "Resources/Texture/Image/illust/Stage1_1.png: a link that leads nowhere", ""},
    {"a FIFO picture", [](auto& f, auto&) {
         // Opening a FIFO to read waits until someone writes to it, and nobody does here. The kind
         // of file has to be looked at before it is opened, or the run would hang.
         fs::create_directories((f.root() / kIllust).parent_path());
         ::mkfifo((f.root() / kIllust).c_str(), 0644);
     }, "Resources/Texture/Image/illust/Stage1_1.png: not a plain file (a FIFO", ""},
    {"duplicate keys in a level file", [](auto& f, auto&) {
         // The text is edited directly because a parsed json object holds a key once and could not
         // carry the duplicate. The 11 characters replaced are the key with its quotes and colon;
         // they come back behind a first `answer_x` of 0, so the later one keeps the shipped
         // value. Should the shipped file put a space before that colon, find() fails and
         // replace() throws.
         std::string text = Shipped("Resources/Json/Level/Case1.json");
         text.replace(text.find("\"answer_x\":"), 11, "\"answer_x\": 0, \"answer_x\":");
         f.Write("Resources/Json/Level/Case1.json", text);
     }, "Json/Level/Case1: /stage/0/section/0/answer_x: the key is given twice in one object; the game takes the later one", ""},

    // Sizes no screen shows.
    {"a question of 300000 characters", [](auto& f, auto&) {
         json j = ShippedJson("Resources/Json/Level/Case1.json");
         std::string text;
         for (int i = 0; i < 300000; ++i) text += "长";
         j["stage"][0]["section"][0]["question"] = text;
         f.Write("Resources/Json/Level/Case1.json", j.dump());
     }, "Json/Level/Case1: /stage/0/section/0/question: 300000 characters, more than any screen shows", ""},
    {"templates that multiply", [](auto& f, auto&) {
         // Each template holds two copies of the one below, so Fk comes to 2^(k+1) - 1 objects: F1
         // has 3, F2 has 7, F13 has 16383, and F14 with 32767 is the first past 20000. F20 would
         // be 2097151 objects out of 21 tiny files. No template leads back to itself, so a check
         // for loops alone would not stop this.
         f.Write("Resources/Prefab/F0.json", R"({"name": "F"})");
         for (int k = 1; k <= 20; ++k) {
             const std::string below = "{\"template\": \"Prefab/F" + std::to_string(k - 1) + "\"}";
             f.Write("Resources/Prefab/F" + std::to_string(k) + ".json", "{\"name\": \"F\", \"children\": [" + below + ", " + below + "]}");
         }
         // The tower hangs from the shipped stage template, whose other children stay, so that it
         // is reached in play as well as by `validate`.
         json stage = ShippedJson("Resources/Prefab/Stage.json");
         stage["children"].push_back({{"template", "Prefab/F20"}});
         f.Write("Resources/Prefab/Stage.json", stage.dump());
     }, "more than 20000 objects in one copy", "more than 20000 objects in one copy"},
    {"a rectangle of a billion units", [](auto& f, auto&) {
         // No message is expected from either run; the case asks only that both end properly with
         // such sizes in the scene. StartBtn is among the enlarged objects, and the play script
         // taps it.
         json scene = ShippedJson("Scenes/Main.json");
         // A std::function held by name, since the lambda has to call itself to walk the children.
         // value() with a default lets objects without a name pass.
         std::function<void(json&)> grow = [&](json& o) {
             if (o.value("name", "") == "StartBtn" || o.value("name", "") == "Tagline") o["rect"]["sizeDelta"] = {1e9, 1e9};
             if (o.contains("children"))
                 for (json& c : o["children"]) grow(c);
         };
         for (json& o : scene["objects"]) grow(o);
         f.Write("Scenes/Main.json", scene.dump());
     }, "", ""},
};

class HostileContent : public ::testing::TestWithParam<Hostile> {};

// The last `state` line of a driver run.
json LastState(const std::string& out) {
    // Stays null when nothing was printed, and then value() on it throws; the caller makes sure of
    // status 0 first. Every line that is not empty must be JSON, or parse() throws.
    json last;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = json::parse(line);
    return last;
}

TEST_P(HostileContent, ValidateNamesIt) {
    const Hostile& c = GetParam();
    ContentFolder folder, outside;
    c.write(folder, outside);
    auto run = RunPinpoint({"validate", folder.root().string()});
    // Without an expected message the exit status is left open, 0 or 1, and only -1, taken here
    // for a crash, fails.
    if (c.checked.empty()) {
        EXPECT_NE(run.status, -1) << "no crash";
        return;
    }
    // Exactly 1, the status for content with problems: 2, which the tests below expect for a
    // refused command line or script, would mean the content was not looked at.
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(c.checked), std::string::npos) << "not named: " << c.checked << "\nin:\n" << run.out;
}

TEST_P(HostileContent, PlayNamesItAndGoesOn) {
    const Hostile& c = GetParam();
    ContentFolder folder, outside;
    c.write(folder, outside);
    // `state` comes last so that its errors can include those raised by the start, the tap and the
    // screenshot. The script, the picture and the save all lie in the content folder, and go away
    // with it.
    folder.Write("script.txt", "wait 3\ntap-object StartGamePanel:bg/StartBtn\nwait 2\ntap 320 600\nwait 1\nscreenshot " +
                                   (folder.root() / "shot.png").string() + "\nwait 1\nstate\n");
    // The language is fixed because the table cases change the English files, and the machine's
    // own language must not decide whether they are read. A save folder of its own starts each
    // case without progress and leaves other saves alone.
    auto run = RunPinpoint({"--headless", "--system-language", "English", "--data", folder.root().string(), "--save",
                            (folder.root() / "save").string(), "--script", (folder.root() / "script.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const json state = LastState(run.out);
    // The waits of the script add up to 7 seconds, so 400 frames is about 57 a second: a count
    // reached only when the game kept running through the whole script. This holds for the rows
    // without a `played` text too, hence its place before the return.
    EXPECT_GE(state.value("frame", 0), 400) << "the game played on";
    if (c.played.empty()) return;
    bool named = false;
    // One matching error is enough; others may stand beside it, as one bad file can lead to more
    // than one.
    for (const json& e : state["errors"]) named = named || e.get<std::string>().find(c.played) != std::string::npos;
    EXPECT_TRUE(named) << "not named: " << c.played << "\nin: " << state["errors"].dump(1);
}

// GoogleTest takes only letters, digits and underscores in these names, so "level file of 40 GB"
// becomes level_file_of_40_GB. Two rows must not differ in punctuation alone, or their names would
// collide. The cast is needed because isalnum is undefined for negative values, which a plain char
// can have.
std::string CaseName(const ::testing::TestParamInfo<Hostile>& info) {
    std::string name;
    for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileContent, ::testing::ValuesIn(kCases), CaseName);

// A mark some editors put before the first key is no part of it: the start button, whose key
// comes first here, keeps its label.
TEST(HostileTables, AByteOrderMarkIsNoPartOfTheFirstKey) {
    ContentFolder folder;
    // The three bytes are the UTF-8 byte order mark. The escape \xbf ends there only because `s`
    // is no hex digit; a key starting with a to f would be swallowed by it and would need a
    // literal of its own.
    folder.Write("Resources/English.txt", "\xef\xbb\xbfstart_button=Start\n" + Shipped("Resources/English.txt"));
    // Two frames are run first, since panels register with the first frame and the label could not
    // be found before that.
    folder.Write("script.txt", "frames 2\ntext StartGamePanel:bg/StartBtn/Text\nstate\n");
    auto run = RunPinpoint({"--headless", "--system-language", "English", "--data", folder.root().string(), "--script",
                            (folder.root() / "script.txt").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the first line is compared: it answers `text`, and the output of `state` follows it.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), R"({"text":"Start"})");
    // Taken away so that `validate` sees the table alone and has no stray file to speak of.
    fs::remove(folder.root() / "script.txt");
    auto checked = RunPinpoint({"validate", folder.root().string()});
    EXPECT_EQ(checked.out.find("Resources/English: line 1:"), std::string::npos) << checked.out;
    EXPECT_EQ(checked.out.find("label \"start_button\""), std::string::npos) << checked.out;
}

// What the command line and the checker say of folders that hold nothing to play.
TEST(HostileFolders, ANamedFolderThatIsNoContentIsSaidSo) {
    // Two kinds of refusal are told apart by status: 2 when the path given to --data cannot be
    // used at all, 1 when `validate` can read the folder but finds no content in it.
    ContentFolder folder;
    folder.Write("file.txt", "not a folder");
    auto missing = RunPinpoint({"--headless", "--data", (folder.root() / "nowhere").string(), "--script", "-"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nowhere\" does not exist"), std::string::npos) << missing.err;
    auto file = RunPinpoint({"--headless", "--data", (folder.root() / "file.txt").string(), "--script", "-"});
    EXPECT_EQ(file.status, 2);
    EXPECT_NE(file.err.find("file.txt\" is not a folder"), std::string::npos) << file.err;

    ContentFolder empty;
    auto none = RunPinpoint({"validate", empty.root().string()});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("no content: no file under Resources/"), std::string::npos) << none.out;

    ContentFolder misplaced;
    // A good level file, but one folder too high, without Resources/ above it. The answer must
    // point at the misplaced `Json` folder.
    misplaced.Write("Json/Level/Case1.json", Shipped("Resources/Json/Level/Case1.json"));
    auto wrong = RunPinpoint({"validate", misplaced.root().string()});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.out.find("Json: not read by the game"), std::string::npos) << wrong.out;
}

// Each script fails at a different moment: before it is opened, while it is read, or at one of its
// commands. All end with status 2, and where a command is to blame the message gives the script's
// name and the number of its line.
TEST(HostileScripts, AScriptThatIsAFolderEndlessOrOutlivesTheGameIsSaidSo) {
    ContentFolder folder;
    auto dir = RunPinpoint({"--headless", "--script", folder.root().string()});
    EXPECT_EQ(dir.status, 2);
    EXPECT_NE(dir.err.find("is a folder, not a file"), std::string::npos) << dir.err;

    folder.Write("quit.txt", "wait 3\nkey back\nwait 0.2\nkey back\nwait 1\nstate\n");
    auto quit = RunPinpoint({"--headless", "--script", (folder.root() / "quit.txt").string()});
    EXPECT_EQ(quit.status, 2);
    EXPECT_NE(quit.err.find("quit.txt:4: the game quit here; the commands after it were not run"), std::string::npos) << quit.err;

    Sparse(folder, "huge.txt", k40GB);
    auto huge = RunPinpoint({"--headless", "--script", (folder.root() / "huge.txt").string()});
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.err.find("huge.txt\" is 42949672960 bytes, past the 16777216 bytes a driver script may have"), std::string::npos) << huge.err;

    // An endless source has no size to look at first: the limit holds as it is read.
    auto endless = RunPinpoint({"--headless", "--script", "/dev/zero"});
    EXPECT_EQ(endless.status, 2);
    EXPECT_NE(endless.err.find("/dev/zero:1: the script goes on past the 16777216 bytes a driver script may have"), std::string::npos) << endless.err;

    // /dev/full opens like any file and fails each write for lack of space, so the error shows
    // only if the result of writing is looked at, not just that of opening.
    folder.Write("full.txt", "frames 1\nscreenshot /dev/full\n");
    auto full = RunPinpoint({"--headless", "--script", (folder.root() / "full.txt").string()});
    EXPECT_EQ(full.status, 2) << "a cut picture is no screenshot";
    EXPECT_NE(full.err.find("full.txt:2: cannot write \"/dev/full\""), std::string::npos) << full.err;

    // No `frames` or `wait` comes before `text`, so the object cannot be found yet. The message
    // has to give that reason, which a plain "not found" would hide.
    folder.Write("early.txt", "text StartGamePanel:bg/StartBtn\n");
    auto early = RunPinpoint({"--headless", "--script", (folder.root() / "early.txt").string()});
    EXPECT_EQ(early.status, 2);
    EXPECT_NE(early.err.find("before the first frame no panel has registered yet (run frames 1 first)"), std::string::npos) << early.err;
}

}  // namespace
