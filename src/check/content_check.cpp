/*
 * Checks a content folder by reading it through the game's own loaders and gathering each distinct
 * problem once. Run goes from the folder's layout through the level index and the level files it
 * names to templates, language tables, pictures, sounds and settings, and ends with a short play
 * session. Problems arrive by two ways: the loaders report to the Found sink, which shortens file
 * names, and the checks add their own under the names they already have. A check therefore stays
 * quiet when a load fails although the file is there, leaving the message to the loader.
 */
#include "check/content_check.h"

#include <cmath>
#include <map>
#include <string_view>
#include <set>
#include <sstream>
#include <utility>

#include "app/loop/session.h"
#include "content/game_labels.h"
#include "check/duplicate_keys.h"
#include "check/passed_over_files.h"
#include "check/settings_problems.h"
#include "content/answer_problems.h"
#include "content/game_data_manager.h"
#include "content/level_language.h"
#include "content/level_records.h"
#include "content/level_records_json.h"
#include "content/level_shape.h"
#include "base/json_file.h"
#include "engine/load_context.h"
#include "base/log.h"
#include "engine/resources.h"
#include "base/utf8.h"
#include "content/config/game_config.h"
#include "base/content_limits.h"
#include "platform/picture_file_check.h"

namespace check {

namespace {

using engine::Problem;

constexpr const char* kIndex = "Json/StageNum/StageConfig";
// Each name is read below Resources and again below StreamingAssets, so up to eight tables are
// compared.
const char* const kTables[] = {"Chinese", "English", "Japanese.txt", "Russian.txt"};
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
const char* const kTemplates[] = {"Prefab/Stage", "Prefab/Section", "Prefab/Question"};

// Removes ".png" wherever it stands, starting over after each removal: "a.png.png" becomes "a",
// and so does "a.p.pngng", where the first removal forms a new ".png".
std::string WithoutPng(std::string name) {
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

// The checker's own sink: every problem of the reading and of the play, each once, its file named
// as the author knows it (below the content folder).
class Found : public engine::ProblemSink {
public:
    // Holds a reference, so the vector must outlive the sink. Checker passes its own member, not
    // the caller's argument.
    explicit Found(const std::vector<std::filesystem::path>& roots) : roots_(roots) {}
    void Report(const Problem& problem) override {
        Problem shown = problem;
        shown.file = Shown(problem.file);
        Keep(std::move(shown));
    }
    // The checker's own findings, named as they are.
    void Keep(Problem problem) {
        // The key is built before the problem is moved from. The newlines keep its parts apart, so
        // file "a" with place "bc" is not taken for "ab" with "c". The first report of a problem
        // sets its position in the list.
        if (said_.insert(problem.file + '\n' + problem.place + '\n' + problem.message).second) problems.push_back(std::move(problem));
    }
    // A file below one of the content folders, relative to its folder.
    std::string Shown(const std::string& file) const {
        for (auto& root : roots_) {
            // Works on the spelling alone, so the file need not exist. With root "content",
            // "content/Resources/a.png" becomes "Resources/a.png". A path outside the root starts
            // with "..", and a mix of absolute and relative gives an empty result; both go on to
            // the next root, and a name that fits none is returned unchanged.
            auto relative = std::filesystem::path(file).lexically_relative(root);
            if (!relative.empty() && *relative.begin() != "..") return relative.string();
        }
        return file;
    }
    std::vector<Problem> problems;

private:
    const std::vector<std::filesystem::path>& roots_;
    std::set<std::string> said_;
};

// Holds the state of one run. Run moves the problem list out, while the sets of things already
// told and already decoded stay filled, so a second Run on the same object would leave out what
// the first one found.
class Checker {
public:
    Checker(const std::vector<std::filesystem::path>& roots, platform::ImageCodec& pictures)
        : roots_(roots), found_(roots_), resources_(roots, nullptr, &found_), codec_(pictures) {}

    std::vector<Problem> Run() {
        Layout();
        OddEntries();
        Levels();
        Templates();
        // The comparison waits until all tables are in tables_. Done inside the loop, it would
        // miss a key that first turns up in a later table.
        auto keys = SceneLabelKeys();
        for (const char* table : kTables) Table(table);
        CompareTables(keys);
        SmallerCopies();
        AllPictures();
        Sounds();
        Config();
        SceneLoads();
        // A member is not moved from by a plain return, so without std::move the whole list would
        // be copied.
        return std::move(found_.problems);
    }

private:
    // Goes to Keep rather than Report, so the file name is not put through Shown: callers pass it
    // in the form the author is to see.
    void Add(std::string file, std::string place, std::string message) { found_.Keep({std::move(file), std::move(place), std::move(message)}); }
    void AddAll(std::vector<Problem> problems) {
        for (Problem& p : problems) found_.Keep(std::move(p));
    }

    // The author's folder laid out as the game reads it: content anywhere else is never looked
    // at, and a folder with nothing the game reads would otherwise check as clean. Notes beside
    // the content (a README, a licence) are the author's own.
    void Layout() {
        static const std::set<std::string> kRead{"Resources", "StreamingAssets", "Scenes", "config"};
        static const std::set<std::string> kContent{".json", ".txt", ".bytes", ".png", ".jpg", ".jpeg", ".ogg", ".wav", ".mp3"};
        // The first root is the author's folder. Checks that walk the disk for stray, damaged or
        // odd files mostly stay inside it, while lookups through resources_ cover all the roots.
        const std::filesystem::path& top = roots_.front();
        bool any = false;
        std::error_code ec;
        // With an error_code a folder that cannot be opened ends the loop instead of throwing, and
        // then counts as having no content. The inner walk shares ec, but a successful increment
        // clears it, so trouble inside one folder does not stop the outer loop.
        for (std::filesystem::directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (kRead.count(name) && it->is_directory(ec)) {
                // Only a file counts as content; a tree of empty folders leaves `any` false.
                for (std::filesystem::recursive_directory_iterator f(it->path(), ec), fend; !ec && f != fend; f.increment(ec))
                    if (!f->is_directory(ec)) any = true;
            } else if (!name.starts_with(".") && !name.starts_with("README") && !name.starts_with("LICENSE") &&
                       (it->is_directory(ec) || kContent.count(it->path().extension().string()))) {
                Add(name, "", "not read by the game: it reads only Resources/, StreamingAssets/, Scenes/ and config/ (level files go to Resources/Json/)");
            }
        }
        if (!any) Add(top.string(), "", "no content: no file under Resources/, StreamingAssets/, Scenes/ or config/");
    }

    // A picture the content names: there, whole, and decoded by the game's own decoder.
    void Picture(const std::string& path, const std::string& file, const std::string& place) {
        auto found = resources_.Locate(path, engine::Resources::PictureExtensions());
        // A missing picture is put on the place that names it, so two places naming it give two
        // problems. What is wrong inside a picture is told once, on the picture.
        if (found.empty()) return Add(file, place, "no picture \"" + path + "\"");
        Decoded(found);
    }
    // Decodes each picture file once; a problem is the picture file's own.
    void Decoded(const std::filesystem::path& found) {
        // The path is noted before the tests, so a file that fails is not tried again when another
        // level names it.
        if (!decoded_.insert(found.string()).second) return;
        // Size, then header, then the full decode. A file that fails one test is not put to the
        // next, so an oversized picture never reaches the decoder and each file gets at most one
        // message from here.
        if (!resources_.WithinLimit(found, platform::limits::kPicture)) return;
        const platform::PictureCheck check = platform::CheckPictureFile(found.string());
        if (!check.header) return Add(found_.Shown(found.string()), "", check.problem);
        if (!codec_.Decode(found.string())) Add(found_.Shown(found.string()), "", "a damaged picture: it does not decode");
    }
    // Every picture file in the author's folder, named or not.
    void AllPictures() {
        std::error_code ec;
        const auto resources = roots_.front() / "Resources";
        for (std::filesystem::recursive_directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec)) {
            const auto ext = it->path().extension();
            // Links are passed over in this walk. Pictures the levels led to earlier under the
            // same path are dropped by Decoded.
            if ((ext == ".png" || ext == ".jpg" || ext == ".jpeg") && it->is_regular_file(ec) && !it->is_symlink(ec)) Decoded(it->path());
        }
    }

    // A text of the level files that no screen shows whole.
    void Length(const std::string& text, const std::string& file, const std::string& place) {
        // Characters counts the same starting bytes as ShownPrefix does, so a text exactly at the
        // limit is shown whole and is not reported.
        const std::size_t points = utf8::Characters(text);
        if (points > platform::limits::kShownText)
            Add(file, place, std::to_string(points) + " characters, more than any screen shows (only the first " +
                                 std::to_string(platform::limits::kShownText) + " are laid out)");
    }

    void Levels() {
        auto text = resources_.LoadText(kIndex, platform::limits::kLevelIndex);
        // LoadText gives nothing both for a file that is missing and for one that is refused.
        // Locate tells them apart: only the missing one is added here.
        if (!text) {
            if (resources_.Locate(kIndex, engine::Resources::TextExtensions()).empty()) Add(kIndex, "", "the level index is missing");
            return;
        }
        if (text->empty()) return Add(kIndex, "", "the level index is empty");
        // found_ is handed over to take the reader's own messages, so a record that could not be
        // made needs no further line here.
        auto index = ParseRecord<StageConfigData>(*text, kIndex, found_);
        if (!index) return;
        Duplicates(kIndex, *text);
        if (index->stageNum < 1) Add(kIndex, "/stageNum", "no cases: stageNum is " + std::to_string(index->stageNum));
        // The cast keeps the comparison signed. Against an unsigned size a stageNum of -1 would
        // turn into a huge number and bring this message too.
        if (int(index->stage.size()) < index->stageNum)
            Add(kIndex, "/stage", "stageNum is " + std::to_string(index->stageNum) + " but there are only " +
                                      std::to_string(index->stage.size()) + " entries");
        // The smaller count wins: stageNum 5 with 3 entries checks 3, and stageNum 2 with 3
        // entries leaves the third alone. A negative count checks none.
        int count = std::min<int>(index->stageNum, int(index->stage.size()));
        for (int i = 0; i < count; ++i) {
            const UseStageData& entry = index->stage[std::size_t(i)];
            std::string at = "/stage/" + std::to_string(i);
            // Ids count from 1 but the picture names below count from 0: the first entry must have
            // stageId 1 and uses "Texture/case/0" and "title_0".
            if (entry.stageId != i + 1)
                Add(kIndex, at + "/stageId", "entry " + std::to_string(i + 1) + " has stageId " + std::to_string(entry.stageId) +
                                                 " (ids count 1, 2, 3... in order)");
            Picture("Texture/case/" + std::to_string(i), kIndex, at);
            Picture("Texture/stage/title_" + std::to_string(i), kIndex, at);
            Level(entry, at);
        }
    }

    void Level(const UseStageData& entry, const std::string& indexPlace) {
        const std::string& file = entry.CnStagePath;
        // The path comes from the index, so it is tested before anything is loaded by it. A bad or
        // missing path is put on the index entry; trouble inside the file is put on the file.
        if (!engine::Resources::IsConfined(file)) return Add(kIndex, indexPlace + "/CnStagePath", "not a resource path: \"" + file + "\"");
        auto text = resources_.LoadText(file, platform::limits::kLevelFile);
        if (!text) {
            if (resources_.Locate(file, engine::Resources::TextExtensions()).empty())
                Add(kIndex, indexPlace + "/CnStagePath", "no level file \"" + file + "\"");
            return;
        }
        const std::string skipped = "; the game skips it, and every later case moves up one place";
        if (text->empty()) return Add(file, "", "the level file is empty" + skipped);
        auto level = ParseRecord<JsonData>(*text, file, found_);
        // The reader has told found_ what is broken; this line adds what that means for the cases.
        if (!level) return Add(file, "", "the level file is broken" + skipped);
        // Both calls need the raw text. Once parsed, a key given twice has a single value, and an
        // absent text can no longer be told from an empty one.
        Texts(file, *text);
        Duplicates(file, *text);
        TextLengths(file, *level);
        Translations(entry, indexPlace, *level);
        for (auto& problem : LevelShapeProblems(*level, entry.sectionNum)) Add(file, problem.place, problem.message);
        for (std::size_t s = 0; s < level->stage.size(); ++s) {
            // The stages and sections are held by pointer and used without a null test, so this
            // relies on a parsed record having none missing.
            const StageData& stage = *level->stage[s];
            std::string at = "/stage/" + std::to_string(s);
            // "room" and "room.png" both lead to "Texture/Image/illust/room", for which Picture
            // tries the picture extensions. An empty name is caught first, since it would leave
            // only the folder's path to look up.
            if (stage.illust.empty())
                Add(file, at + "/illust", "no illustration");
            else
                Picture("Texture/Image/illust/" + WithoutPng(stage.illust), file, at + "/illust");
            for (std::size_t q = 0; q < stage.section.size(); ++q) {
                const SectionData& sec = *stage.section[q];
                std::string sp = at + "/section/" + std::to_string(q);
                for (auto& problem : AnswerProblems(sec)) Add(file, sp, problem);
                if (sec.answer_image.empty())
                    Add(file, sp + "/answer_image", "no answer picture");
                else
                    Picture("Texture/Image/answer/" + WithoutPng(sec.answer_image), file, sp + "/answer_image");
            }
        }
    }

    // Every text a player reads of a level file is there and not empty.
    void Texts(const std::string& file, const std::string& text) {
        nlohmann::json level;
        try {
            level = engine::ParseJson(text, file);
        } catch (const engine::JsonError&) {
            return;  // told by the parser already
        }
        // An absent key has no place of its own, so it is put on the record, as "/stage/0"; an
        // empty text is put on the key, as "/stage/0/stageName". A value that is not a string
        // passes here without a word.
        auto need = [&](const nlohmann::json& record, const char* key, const std::string& at) {
            if (!record.contains(key))
                Add(file, at, std::string("no ") + key);
            else if (record[key].is_string() && record[key].get<std::string>().empty())
                Add(file, at + "/" + key, std::string(key) + " is empty");
        };
        if (!level.is_object() || !level.contains("stage") || !level["stage"].is_array()) return;
        for (std::size_t s = 0; s < level["stage"].size(); ++s) {
            const nlohmann::json& stage = level["stage"][s];
            const std::string at = "/stage/" + std::to_string(s);
            if (!stage.is_object()) continue;
            need(stage, "stageName", at);
            // operator[] on a const json requires the key to exist, so contains is asked first.
            // Skipped entries still advance the index, which keeps the places in step with the
            // file.
            if (!stage.contains("section") || !stage["section"].is_array()) continue;
            for (std::size_t q = 0; q < stage["section"].size(); ++q) {
                const nlohmann::json& section = stage["section"][q];
                if (!section.is_object()) continue;
                for (const char* key : {"sectionName", "question", "hint", "answer"}) need(section, key, at + "/section/" + std::to_string(q));
            }
        }
    }

    // The level files of the other languages: each loads, has the Chinese file's stages,
    // sections, answer points and sizes, and every text. Their pictures are checked as the
    // game would show them.
    void Translations(const UseStageData& entry, const std::string& indexPlace, const JsonData& chinese) {
        // Starting with the Chinese path and adding each file as it comes means a file shared by
        // several languages is checked once, under the first key that names it.
        std::set<std::string> checked = {entry.CnStagePath};
        const std::pair<const char*, const std::string&> paths[] = {
            {"EnStagePath", entry.EnStagePath}, {"JaStagePath", entry.JaStagePath}, {"RuStagePath", entry.RuStagePath}};
        for (const auto& [key, file] : paths) {
            if (file.empty() || !checked.insert(file).second) continue;  // no path: the Chinese (or English) file plays
            if (!engine::Resources::IsConfined(file)) {
                Add(kIndex, indexPlace + "/" + key, "not a resource path: \"" + file + "\"");
                continue;
            }
            auto text = resources_.LoadText(file, platform::limits::kLevelFile);
            if (!text) {
                if (resources_.Locate(file, engine::Resources::TextExtensions()).empty())
                    Add(kIndex, indexPlace + "/" + key, "no level file \"" + file + "\"");
                continue;
            }
            auto level = ParseRecord<JsonData>(*text, file, found_);
            // Unlike for the Chinese file, no line about a skipped case is added.
            if (!level) continue;
            // The Chinese level is the measure, and the differences are put on the translation.
            // They are reported without stopping, so the loops below go by the translation's own
            // counts, which may differ from the Chinese ones.
            for (auto& d : LevelDifferences(chinese, *level)) Add(file, d.place, d.message);
            Texts(file, *text);
            Duplicates(file, *text);
            TextLengths(file, *level);
            for (std::size_t s = 0; s < level->stage.size(); ++s) {
                const StageData& stage = *level->stage[s];
                const std::string at = "/stage/" + std::to_string(s);
                // An empty picture name is passed over here, while Level reports it for the
                // Chinese file.
                if (!stage.illust.empty()) Picture("Texture/Image/illust/" + WithoutPng(stage.illust), file, at + "/illust");
                for (std::size_t q = 0; q < stage.section.size(); ++q)
                    if (!stage.section[q]->answer_image.empty())
                        Picture("Texture/Image/answer/" + WithoutPng(stage.section[q]->answer_image), file,
                                at + "/section/" + std::to_string(q) + "/answer_image");
            }
        }
    }

    // Every text a player reads of a level file, in any language, against what a screen shows.
    void TextLengths(const std::string& file, const JsonData& level) {
        for (std::size_t s = 0; s < level.stage.size(); ++s) {
            const StageData& stage = *level.stage[s];
            const std::string at = "/stage/" + std::to_string(s);
            Length(stage.stageName, file, at + "/stageName");
            for (std::size_t q = 0; q < stage.section.size(); ++q) {
                const SectionData& sec = *stage.section[q];
                const std::string sp = at + "/section/" + std::to_string(q);
                // The list takes its element type from the first pair, and the others convert to
                // it. The pairs hold pointers, so no text is copied.
                for (auto [text, key] : {std::pair{&sec.sectionName, "sectionName"}, {&sec.question, "question"}, {&sec.answer, "answer"}, {&sec.hint, "hint"}})
                    Length(*text, file, sp + "/" + key);
            }
        }
    }

    void Duplicates(const std::string& file, const std::string& text) {
        for (const std::string& place : DuplicateKeys(text)) Add(file, place, "the key is given twice in one object; the game takes the later one");
    }

    // Entries of the author's folder that the game passes over as if they were not there.
    void OddEntries() {
        AddAll(UnreadableEntries(roots_.front()));
    }

    // The sounds of the author's folder: within their size and of a kind the game plays.
    void Sounds() {
        static const std::set<std::string> kSounds{".ogg", ".wav", ".mp3"};
        const std::filesystem::path& top = roots_.front();
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(top / "Resources", ec), end; !ec && it != end; it.increment(ec)) {
            if (!kSounds.count(it->path().extension().string()) || !it->is_regular_file(ec)) continue;
            // A sound past the limit goes no further, so SoundProblem does not get to see it.
            if (!resources_.WithinLimit(it->path(), platform::limits::kSound)) continue;
            // The path is made relative here because Add does not shorten names as Report does.
            if (auto problem = SoundProblem(it->path())) Add(it->path().lexically_relative(top).string(), "", *problem);
        }
    }

    void Config() {
        const std::string file = platform::GameConfig::kFile;
        platform::GameConfig config;
        try {
            config = platform::GameConfig::Load(roots_, found_);
        } catch (const platform::ConfigError& e) {
            // Without loaded settings neither of the checks below has anything to work on.
            return Add(file, "", e.what());
        }
        AddAll(SettingsProblems(config.json(), file));
        // The loaded settings hold one value per key, so repeated keys have to be sought in the
        // file's text. Finding no file is no problem at this point.
        if (const auto found = resources_.LocateIn("config", "game.json"); !found.empty())
            if (auto text = resources_.ReadFile(found, platform::limits::kBuildSettings)) Duplicates(file, *text);
    }

    void Templates() {
        // Only presence is tested here. SceneLabelKeys parses the templates later and reports
        // those that are broken.
        for (const char* t : kTemplates)
            if (resources_.Locate(t, {".json"}).empty()) Add(t, "", "the template is missing");
    }

    // Keys of the labels the scene and its templates translate: the text of every object that
    // carries a LocalizationText.
    std::set<std::string> SceneLabelKeys() {
        std::set<std::string> keys;
        // A lambda cannot name itself, so it is passed along as `self`. It recurses once per
        // nesting level, which ParseJson bounds by refusing deeper files.
        auto scan = [&](const nlohmann::json& node, auto& self) -> void {
            if (node.is_object()) {
                if (node.contains("components") && node["components"].is_array()) {
                    // Both values are gathered over the whole list before they are used, because
                    // the Text may stand before or after the LocalizationText. With several Text
                    // components the last one gives the key.
                    bool translated = false;
                    std::string text;
                    for (auto& c : node["components"]) {
                        if (!c.is_object()) continue;
                        std::string type = c.value("type", "");
                        if (type == "LocalizationText") translated = true;
                        if (type == "Text" && c.contains("text") && c["text"].is_string()) text = c["text"].get<std::string>();
                        // A locked entry's toast names its text by key.
                        if (type == "LockedNotice" && c.contains("key") && c["key"].is_string()) keys.insert(c["key"].get<std::string>());
                    }
                    if (translated && !text.empty()) keys.insert(text);
                }
                // Goes into every member, whatever its key, so objects are found without knowing
                // how the tree names its children.
                for (auto& [k, v] : node.items()) self(v, self);
            } else if (node.is_array()) {
                for (auto& v : node) self(v, self);
            }
        };
        auto readTree = [&](const std::filesystem::path& file, const std::string& name) {
            // The name serves for messages and also picks the size limit: only the scene's begins
            // with "Scenes/".
            auto text = resources_.ReadFile(file, name.starts_with("Scenes/") ? platform::limits::kScene : platform::limits::kTemplate);
            if (!text) return;
            try {
                scan(engine::ParseJson(*text, name), scan);
            } catch (const engine::JsonError& e) {
                Add(name, "", e.what());
            }
        };
        readTree(resources_.LocateIn("Scenes", "Main.json"), "Scenes/Main.json");
        // Templates of all roots are read, so the result is the union of their keys. A root
        // without the folder sets ec and is passed over.
        for (auto& root : roots_) {
            std::error_code ec;
            auto dir = root / "Resources/Prefab";
            for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
                if (it->path().extension() == ".json") readTree(it->path(), "Prefab/" + it->path().filename().string());
        }
        return keys;
    }

    void TableText(const std::string& name, const std::string& text) {
        // This reference is good only until tables_ grows again, as the next emplace_back may move
        // the elements. Nothing below adds a table.
        std::map<std::string, int>& present = tables_.emplace_back(name, std::map<std::string, int>{}).second;
        // Left in place, the three bytes of the mark would become part of the first key, which
        // would then match no label.
        std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(3) : text);
        std::string line;
        int number = 0;
        bool last = false;
        while (std::getline(lines, line)) {
            ++number;
            // eof is set here only when the text stops without a newline. After "a=b" and a
            // newline the next getline fails and ends the loop, so a closing newline does not
            // count as one more line.
            last = lines.eof();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto eq = line.find('=');
            if (eq == std::string::npos) {
                // An empty line among the others is reported too. What `last` lets through is an
                // end made of a lone carriage return, which has just been removed.
                if (!line.empty() || !last) Add(name, "line " + std::to_string(number), "no \"=\" between a key and its text");
                continue;
            }
            // Only the first "=" divides the line: "k=a=b" is the key "k" with the text "a=b".
            // Spaces are not trimmed, so they belong to the key.
            const std::string key = line.substr(0, eq);
            // try_emplace leaves the earlier line number in place, so a third occurrence also
            // points to the first, and CompareTables names that line later.
            if (auto [it, added] = present.try_emplace(key, number); !added)  // the first line of a key is the one read
                Add(name, "line " + std::to_string(number), "the key \"" + key + "\" was given on line " + std::to_string(it->second) +
                                                                  "; the game keeps that first text");
            Length(line.substr(eq + 1), name, "line " + std::to_string(number));
        }
    }

    // Every table has every key the scene's labels and the game read, and the keys of every
    // other table (a key only some have shows nothing, or another language, in the rest); and
    // every key is read by something (one read by nothing is a leftover or a misspelt label).
    void CompareTables(const std::set<std::string>& sceneKeys) {
        std::map<std::string, const std::string*> firstHaving;  // key -> the first table that has it
        // emplace ignores a key it already has, so the order in which the tables were read decides
        // which one is named. The pointers stay good because tables_ no longer grows.
        for (auto& [name, present] : tables_)
            for (auto& [key, line] : present) firstHaving.emplace(key, &name);
        // Empty when no table has the key, so the message then simply ends after the label.
        auto which = [&](const std::string& key) {
            auto it = firstHaving.find(key);
            return it == firstHaving.end() ? std::string() : ", which " + *it->second + " has";
        };
        const std::set<std::string> gameKeys(labels::kAll.begin(), labels::kAll.end());
        for (auto& [name, present] : tables_) {
            for (auto& k : sceneKeys)
                if (!present.count(k)) Add(name, "", "no text for the scene's label \"" + k + "\"" + which(k));
            for (auto& k : gameKeys)
                if (!present.count(k)) Add(name, "", "no text for the game's label \"" + k + "\"" + which(k));
        }
        // What is left after the skip is read by nothing. If 3 of 8 tables have such a key, the
        // first gets the line about its use, the 5 without it each get a line that it is missing,
        // and the other 2 get none.
        for (auto& [key, table] : firstHaving) {
            if (sceneKeys.count(key) || gameKeys.count(key)) continue;
            for (auto& [name, present] : tables_) {
                // Compares addresses, which works because `table` points at the name inside this
                // same element of tables_.
                if (&name == table)
                    Add(name, "line " + std::to_string(present.at(key)), "\"" + key + "\" is used by no label of the scene and not by the game");
                else if (!present.count(key))
                    Add(name, "", "no \"" + key + "\"" + which(key));
            }
        }
    }

    void Table(const std::string& name) {
        // A table that is there but refused (too large, a link out) was named by the resources.
        auto resource = resources_.LoadText(name, platform::limits::kLanguageTable);
        // Only a table that was read enters tables_. A missing one gets a single line instead of
        // one for each key it would lack.
        if (resource)
            TableText("Resources/" + name, *resource);
        else if (resources_.Locate(name, engine::Resources::TextExtensions()).empty())
            Add("Resources/" + name, "", "the language table is missing");
        const auto streamedFile = resources_.LocateIn("StreamingAssets", name);
        auto streamed = resources_.ReadFile(streamedFile, platform::limits::kLanguageTable);
        if (streamed)
            TableText("StreamingAssets/" + name, *streamed);
        else if (streamedFile.empty())
            Add("StreamingAssets/" + name, "", "the language table is missing");
    }

    // The smaller copies of pictures ("splash@720w.png" beside "splash.png") in the folder checked:
    // as wide as their names say, narrower than the picture and of its shape, else they would be
    // drawn squeezed (or never, when not narrower).
    void SmallerCopies() {
        const std::filesystem::path resources = roots_.front() / "Resources";
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(resources / "Texture", ec), end; !ec && it != end; it.increment(ec)) {
            const auto name = platform::ParseRenditionName(it->path().filename().string());
            if (!name || !it->is_regular_file(ec)) continue;
            // The width stays text and is compared as text, so no digits in a file name can
            // overflow a number.
            const std::string& digits = name->width;
            const std::string file = std::filesystem::relative(it->path(), roots_.front()).string();
            const std::filesystem::path whole = it->path().parent_path() / name->picture;
            const std::string& wholeName = name->picture;
            // Only the sizes are read, not the pixels. The tests below run from the copy to its
            // picture and then to their sizes, so the first failure is the one told and the later
            // tests can rely on both sizes.
            const auto copy = codec_.ReadSize(it->path().string()), picture = codec_.ReadSize(whole.string());
            if (!copy) {
                Add(file, "", "not a picture");
            } else if (!picture) {
                Add(file, "", "a smaller copy of \"" + wholeName + "\", which is missing");
            } else if (std::to_string(copy->first) != digits) {
                Add(file, "", "is " + std::to_string(copy->first) + " pixels wide, its name says " + digits);
            } else if (copy->first >= picture->first) {
                Add(file, "", "is not narrower than " + wholeName + " (" + std::to_string(copy->first) + " against " +
                                  std::to_string(picture->first) + " pixels), so it is never drawn");
            } else if (std::abs(double(copy->second) - double(picture->second) * copy->first / picture->first) > 1) {
                // The copy's height is more than one pixel from the picture's height scaled by the
                // widths. For a 1440x900 picture and a copy 720 wide, 450 is expected: 449 to 451
                // pass and 452 is reported. The slack allows for rounding.
                auto size = [](std::pair<int, int> s) { return std::to_string(s.first) + "x" + std::to_string(s.second); };
                Add(file, "", "is not the shape of " + wholeName + " (" + size(*copy) + " against " + size(*picture) + ")");
            }
        }
    }

    // The scene builds, and its first second of play raises no error.
    void SceneLoads() {
        GameDataManager::Instance().jsonDataList.clear();  // as a new process starts, whatever was checked before
        // The content's problems come to this checker's sink; the errors the game raises while it
        // plays are the log's, taken here as the checker's lines rather than echoed.
        engine::Log& log = engine::Log::Get();
        const bool echo = std::exchange(log.echo, false);
        // Errors from before the session are taken and dropped, so that those taken afterwards
        // belong to this play.
        log.TakeErrors();
        app::SessionOptions o;
        o.contentRoots = roots_;
        o.activity = true;
        o.problems = &found_;
        {
            // The inner block ends the session before the log is read, so errors raised while it
            // shuts down are counted too.
            app::Session session(o);
            try {
                session.Start();
                session.Frames(90);
            } catch (const std::exception& e) {
                // An exception ends the play but not the check: the log is still read and echo
                // restored below.
                Add("Scenes/Main.json", "", e.what());
            }
        }
        for (auto& e : log.TakeErrors()) Add("Scenes/Main.json", "while playing", e);
        log.echo = echo;
    }

    // Members are built in the order they are declared. found_ refers to roots_, and resources_ is
    // given both the roots and found_, so these three should keep this order.
    std::vector<std::filesystem::path> roots_;
    Found found_;
    engine::Resources resources_;
    platform::ImageCodec& codec_;
    std::set<std::string> decoded_;
    // A vector keeps the order of reading, which a map by name would lose; CompareTables relies on
    // it for "the first table".
    std::vector<std::pair<std::string, std::map<std::string, int>>> tables_;  // each table read: key -> line
};

}  // namespace

// Each call builds a new Checker, so nothing carries over but process-wide state such as the log.
// The codec is held by reference and must last through the call.
std::vector<Problem> CheckContent(const std::vector<std::filesystem::path>& roots, platform::ImageCodec& pictures) {
    return Checker(roots, pictures).Run();
}

}  // namespace check
