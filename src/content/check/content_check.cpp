/*
 * Goes through an author's content folder and returns each problem it meets as a file, a place in
 * it and a message. CheckContent makes one Checker, whose Run calls the checks in turn; they add
 * to problems_ instead of stopping the run. Named resources are looked up through resources_,
 * built over every root, while the walks over pictures, sounds and odd entries stay in the first
 * root. The parser and the resources tell of failures through the shared engine log, so its errors
 * are taken soon after the call that caused them, while the file is still known. The last check
 * starts a session and plays it briefly.
 */
#include "content/check/content_check.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string_view>
#include <set>
#include <sstream>

#include "app/loop/session.h"
#include "content/game_labels.h"
#include "content/check/answer_problems.h"
#include "content/check/duplicate_keys.h"
#include "content/game_data_manager.h"
#include "content/level_language.h"
#include "content/level_records.h"
#include "content/level_records_json.h"
#include "content/level_shape.h"
#include "base/json_file.h"
#include "engine/load_context.h"
#include "base/log.h"
#include "engine/resources.h"
#include "base/content_limits.h"
#include "base/utf8.h"
#include "content/config/game_config.h"
#include "platform/picture_file_check.h"
#include "platform/sdl/sdl_image_codec.h"

namespace app {

namespace {

constexpr const char* kIndex = "Json/StageNum/StageConfig";
// Table reads each of these twice, from Resources and from StreamingAssets, and the two copies
// then count as separate tables in CompareTables.
const char* const kTables[] = {"Chinese", "English", "Japanese.txt", "Russian.txt"};
// The UTF-8 byte order mark, three bytes long. TableText cuts it off, since it would otherwise
// become part of the first key, which would then match no label.
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
const char* const kTemplates[] = {"Prefab/Stage", "Prefab/Section", "Prefab/Question"};

// A level file may give a picture's name with its extension, while the lookup is handed the
// extensions separately. Each pass searches from the start again, so "a.png" and "a.png.png" both
// become "a"; a name without ".png" comes back unchanged.
std::string WithoutPng(std::string name) {
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

class Checker {
public:
    explicit Checker(const std::vector<std::filesystem::path>& roots) : roots_(roots), resources_(roots, nullptr) {}

    // Moves problems_ out at the end, so one Checker serves one run. CompareTables needs both the
    // scene's keys and the tables already read, so it must stay after SceneLabelKeys and the Table
    // loop; the order of the other calls mainly sets the order of the list.
    std::vector<ContentProblem> Run() {
        engine::Log& log = engine::Log::Get();
        bool echo = log.echo;
        log.echo = false;
        // Errors logged before this run would otherwise be taken by the first check that asks and
        // be blamed on the author's content.
        log.TakeErrors();
        Layout();
        OddEntries();
        Levels();
        Templates();
        auto keys = SceneLabelKeys();
        for (const char* table : kTables) Table(table);
        CompareTables(keys);
        SmallerCopies();
        AllPictures();
        Sounds();
        Config();
        SceneLoads();
        log.echo = echo;
        return std::move(problems_);
    }

private:
    void Add(std::string file, std::string place, std::string message) {
        problems_.push_back({std::move(file), std::move(place), std::move(message)});
    }
    // What the level parser logged, as problems of that file.
    void TakeParseErrors(const std::string& file) {
        for (auto& e : engine::Log::Get().TakeErrors()) {
            // With file "Json/a", the error "Json/a: /stage/0: bad" is cut to "/stage/0: bad" and
            // becomes place "/stage/0" with message "bad". A text that does not open with a slash
            // is kept whole, with no place. The file is the caller's word, so this must run before
            // another file is parsed.
            std::string text = e.rfind(file + ": ", 0) == 0 ? e.substr(file.size() + 2) : e;
            auto colon = text.find(": ");
            if (!text.empty() && text[0] == '/' && colon != std::string::npos)
                Add(file, text.substr(0, colon), text.substr(colon + 2));
            else
                Add(file, "", text);
        }
    }

    // The author's folder laid out as the game reads it: content anywhere else is never looked
    // at, and a folder with nothing the game reads would otherwise check as clean. Notes beside
    // the content (a README, a licence) are the author's own.
    void Layout() {
        static const std::set<std::string> kRead{"Resources", "StreamingAssets", "Scenes", "config"};
        static const std::set<std::string> kContent{".json", ".txt", ".bytes", ".png", ".jpg", ".jpeg", ".ogg", ".wav", ".mp3"};
        const std::filesystem::path& top = roots_.front();
        bool any = false;
        // With an error_code the folder iterators set ec instead of throwing, and the loop then
        // ends. A top folder that is missing or cannot be opened therefore leaves any false and is
        // reported below as having no content.
        std::error_code ec;
        for (std::filesystem::directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (kRead.count(name) && it->is_directory(ec)) {
                // One file at any depth is enough. Folders do not count, so an empty Resources/
                // still ends in the message about no content.
                for (std::filesystem::recursive_directory_iterator f(it->path(), ec), fend; !ec && f != fend; f.increment(ec))
                    if (!f->is_directory(ec)) any = true;
            } else if (!name.starts_with(".") && !name.starts_with("README") && !name.starts_with("LICENSE") &&
                       (it->is_directory(ec) || kContent.count(it->path().extension().string()))) {
                // A folder with a name of its own is told of whatever it holds, a file only when
                // its extension is in kContent: "extra.json" is named here, "notes.md" is not.
                Add(name, "", "not read by the game: it reads only Resources/, StreamingAssets/, Scenes/ and config/ (level files go to Resources/Json/)");
            }
        }
        if (!any) Add(top.string(), "", "no content: no file under Resources/, StreamingAssets/, Scenes/ or config/");
    }

    // What the resources refused while looking something up (a link out, a file past its size
    // limit), as problems of that file.
    void TakeRefusals() {
        for (auto& e : engine::Log::Get().TakeErrors()) {
            // Before the first colon and space stands the file, which Shown shortens; the rest is
            // the message. An error without that mark is taken as a file name and gets the plain
            // word "refused".
            auto colon = e.find(": ");
            if (colon == std::string::npos) Add(e, "", "refused");
            else Add(Shown(e.substr(0, colon)), "", e.substr(colon + 2));
        }
    }
    // A file below one of the content folders, as the author knows it: relative to its folder.
    std::string Shown(const std::string& file) const {
        for (auto& root : roots_) {
            // Works on the paths as text, without touching the disk. Below root "/work/a",
            // "/work/a/Resources/x.png" becomes "Resources/x.png". A file elsewhere gives a path
            // that opens with "..", and a relative name against an absolute root gives an empty
            // one; both go on to the next root and in the end come back unchanged.
            auto relative = std::filesystem::path(file).lexically_relative(root);
            if (!relative.empty() && *relative.begin() != "..") return relative.string();
        }
        return file;
    }

    // A picture the content names: there, whole, and decoded by the game's own decoder.
    void Picture(const std::string& path, const std::string& file, const std::string& place) {
        auto found = resources_.Locate(path, engine::Resources::PictureExtensions());
        TakeRefusals();
        // Add returns nothing, so "return Add(...)" reports and leaves in one statement; many
        // checks here end that way.
        if (found.empty()) return Add(file, place, "no picture \"" + path + "\"");
        Decoded(found);
    }
    // Decodes each picture file once; a problem is the picture file's own.
    void Decoded(const std::filesystem::path& found) {
        // insert says whether the path is new, so a picture that several cases name, and that
        // AllPictures meets again under the same path, is decoded and reported once.
        if (!decoded_.insert(found.string()).second) return;
        if (!resources_.WithinLimit(found, platform::limits::kPicture)) return TakeRefusals();
        const platform::PictureCheck check = platform::CheckPictureFile(found.string());
        // The header comes before the full decode: a file that fails here gets this one message
        // and is not handed to the decoder.
        if (!check.header) return Add(Shown(found.string()), "", check.problem);
        if (!codec_.Decode(found.string())) Add(Shown(found.string()), "", "a damaged picture: it does not decode");
    }
    // Every picture file in the author's folder, named or not.
    void AllPictures() {
        std::error_code ec;
        const auto resources = roots_.front() / "Resources";
        // Runs after the checks that follow names, so what is left to decode here is mainly
        // pictures that no level file mentions.
        for (std::filesystem::recursive_directory_iterator it(resources, ec), end; !ec && it != end; it.increment(ec)) {
            const auto ext = it->path().extension();
            if ((ext == ".png" || ext == ".jpg" || ext == ".jpeg") && it->is_regular_file(ec) && !it->is_symlink(ec)) Decoded(it->path());
        }
    }

    // A text of the level files that no screen shows whole.
    void Length(const std::string& text, const std::string& file, const std::string& place) {
        // Counted in characters, because a Chinese character takes three bytes in UTF-8 and
        // text.size() would give about three times the length a player sees.
        const std::size_t points = utf8::Characters(text);
        if (points > platform::limits::kShownText)
            Add(file, place, std::to_string(points) + " characters, more than any screen shows (only the first " +
                                 std::to_string(platform::limits::kShownText) + " are laid out)");
    }

    // Checks the level index and, for each case it lists, the two menu pictures and the level
    // files. Without a readable index there is no list of cases to follow, so the early returns
    // leave the level files unchecked.
    void Levels() {
        auto text = resources_.LoadText(kIndex, platform::limits::kLevelIndex);
        TakeRefusals();
        if (!text) {
            // No text can mean a missing file or a refused one. TakeRefusals has just told of a
            // refusal, so only a file that cannot be located is called missing; the same pattern
            // returns for level files and language tables.
            if (resources_.Locate(kIndex, engine::Resources::TextExtensions()).empty()) Add(kIndex, "", "the level index is missing");
            return;
        }
        if (text->empty()) return Add(kIndex, "", "the level index is empty");
        auto index = ParseRecord<StageConfigData>(*text, kIndex);
        // Taken before the test for a null index, since these errors are what explains a failed
        // parse.
        TakeParseErrors(kIndex);
        if (!index) return;
        Duplicates(kIndex, *text);
        if (index->stageNum < 1) Add(kIndex, "/stageNum", "no cases: stageNum is " + std::to_string(index->stageNum));
        if (int(index->stage.size()) < index->stageNum)
            Add(kIndex, "/stage", "stageNum is " + std::to_string(index->stageNum) + " but there are only " +
                                      std::to_string(index->stage.size()) + " entries");
        // The smaller of the two numbers keeps the loop inside the vector: with stageNum 5 and 3
        // entries, 3 are checked. Entries past stageNum are not looked at, and a stageNum below 1
        // gives no pass at all.
        int count = std::min<int>(index->stageNum, int(index->stage.size()));
        for (int i = 0; i < count; ++i) {
            const UseStageData& entry = index->stage[std::size_t(i)];
            std::string at = "/stage/" + std::to_string(i);
            // Ids count from 1 but the pictures below count from 0: the third case has stageId 3,
            // "Texture/case/2" and "Texture/stage/title_2".
            if (entry.stageId != i + 1)
                Add(kIndex, at + "/stageId", "entry " + std::to_string(i + 1) + " has stageId " + std::to_string(entry.stageId) +
                                                 " (ids count 1, 2, 3... in order)");
            Picture("Texture/case/" + std::to_string(i), kIndex, at);
            Picture("Texture/stage/title_" + std::to_string(i), kIndex, at);
            Level(entry, at);
        }
    }

    // Checks the Chinese level file of one case, then its translations. A problem with the path is
    // placed in the index and a problem with the contents in the level file, so the author is sent
    // to the file that needs the edit. A file that is absent, empty or broken ends the check here,
    // and Translations is not reached, because it needs this parsed level to compare with.
    void Level(const UseStageData& entry, const std::string& indexPlace) {
        const std::string& file = entry.CnStagePath;
        // Tested before anything is loaded, so a path that leaves the resource folders is reported
        // and not followed.
        if (!engine::Resources::IsConfined(file)) return Add(kIndex, indexPlace + "/CnStagePath", "not a resource path: \"" + file + "\"");
        auto text = resources_.LoadText(file, platform::limits::kLevelFile);
        TakeRefusals();
        if (!text) {
            if (resources_.Locate(file, engine::Resources::TextExtensions()).empty())
                Add(kIndex, indexPlace + "/CnStagePath", "no level file \"" + file + "\"");
            return;
        }
        const std::string skipped = "; the game skips it, and every later case moves up one place";
        if (text->empty()) return Add(file, "", "the level file is empty" + skipped);
        auto level = ParseRecord<JsonData>(*text, file);
        TakeParseErrors(file);
        if (!level) return Add(file, "", "the level file is broken" + skipped);
        // From here the file is looked at in two forms: Texts and Duplicates need the raw text,
        // the other checks the parsed record.
        Texts(file, *text);
        Duplicates(file, *text);
        TextLengths(file, *level);
        Translations(entry, indexPlace, *level);
        for (auto& problem : LevelShapeProblems(*level, entry.sectionNum)) Add(file, problem.place, problem.message);
        for (std::size_t s = 0; s < level->stage.size(); ++s) {
            const StageData& stage = *level->stage[s];
            std::string at = "/stage/" + std::to_string(s);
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
        // Parses the text again as plain JSON, where a key left out and a key with an empty text
        // can be told apart; each gets its own message.
        nlohmann::json level;
        try {
            level = engine::ParseJson(text, file);
        } catch (const engine::JsonError&) {
            return;  // told by the parser already
        }
        // A missing key is placed at the record that lacks it, an empty text at the key itself. A
        // value that is not a string gets no message here.
        auto need = [&](const nlohmann::json& record, const char* key, const std::string& at) {
            if (!record.contains(key))
                Add(file, at, std::string("no ") + key);
            else if (record[key].is_string() && record[key].get<std::string>().empty())
                Add(file, at + "/" + key, std::string(key) + " is empty");
        };
        // Where the structure is not what the walk expects, it passes over that part without a
        // message; the loops below do the same for single stages and sections.
        if (!level.is_object() || !level.contains("stage") || !level["stage"].is_array()) return;
        for (std::size_t s = 0; s < level["stage"].size(); ++s) {
            const nlohmann::json& stage = level["stage"][s];
            const std::string at = "/stage/" + std::to_string(s);
            if (!stage.is_object()) continue;
            need(stage, "stageName", at);
            // The [] of a const nlohmann::json needs the key to exist, so contains has to come
            // first.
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
        // Starts with the Chinese path, which Level has checked already. An index entry that gives
        // one file for several languages thus has it checked once, and its problems are not listed
        // again for each language.
        std::set<std::string> checked = {entry.CnStagePath};
        // The second halves are references into entry, so no path is copied; the first halves name
        // the index field for the messages.
        const std::pair<const char*, const std::string&> paths[] = {
            {"EnStagePath", entry.EnStagePath}, {"JaStagePath", entry.JaStagePath}, {"RuStagePath", entry.RuStagePath}};
        for (const auto& [key, file] : paths) {
            if (file.empty() || !checked.insert(file).second) continue;  // no path: the Chinese (or English) file plays
            if (!engine::Resources::IsConfined(file)) {
                Add(kIndex, indexPlace + "/" + key, "not a resource path: \"" + file + "\"");
                continue;
            }
            auto text = resources_.LoadText(file, platform::limits::kLevelFile);
            TakeRefusals();
            if (!text) {
                if (resources_.Locate(file, engine::Resources::TextExtensions()).empty())
                    Add(kIndex, indexPlace + "/" + key, "no level file \"" + file + "\"");
                continue;
            }
            auto level = ParseRecord<JsonData>(*text, file);
            TakeParseErrors(file);
            // Unlike the empty or broken Chinese file, a translation that does not parse only ends
            // the work on itself; the next language is still checked.
            if (!level) continue;
            for (auto& d : LevelDifferences(chinese, *level)) Add(file, d.place, d.message);
            Texts(file, *text);
            Duplicates(file, *text);
            TextLengths(file, *level);
            for (std::size_t s = 0; s < level->stage.size(); ++s) {
                const StageData& stage = *level->stage[s];
                const std::string at = "/stage/" + std::to_string(s);
                // An empty picture name gets no message at this point, while Level reports one in
                // the Chinese file.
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
                // Each pair joins the address of a text with its JSON key, so the texts are not
                // copied and the place in the message matches the file. A further text to measure
                // needs one more pair here.
                for (auto [text, key] : {std::pair{&sec.sectionName, "sectionName"}, {&sec.question, "question"}, {&sec.answer, "answer"}, {&sec.hint, "hint"}})
                    Length(*text, file, sp + "/" + key);
            }
        }
    }

    // Works on the raw text, because a parsed record holds a single value for a key and no trace
    // of the one it replaced.
    void Duplicates(const std::string& file, const std::string& text) {
        for (const std::string& place : DuplicateKeys(text)) Add(file, place, "the key is given twice in one object; the game takes the later one");
    }

    // What is in the author's folder that the game cannot read as a file: a link that leads
    // nowhere (a loop, a removed file) and anything that is no plain file (a FIFO, a device),
    // which the game passes over as if it were not there.
    void OddEntries() {
        const std::filesystem::path& top = roots_.front();
        std::error_code ec;
        // By default this iterator does not enter folders reached through a link, so links that
        // lead back to a parent folder cannot keep the walk going forever.
        for (std::filesystem::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec)) {
            struct stat info {};
            const std::string shown = it->path().lexically_relative(top).string();
            // lstat describes the entry itself, so a link shows up as a link. The stat below
            // follows it, and fails when the target is gone or the links run in a circle.
            if (::lstat(it->path().c_str(), &info) != 0) continue;
            if (S_ISLNK(info.st_mode)) {
                if (::stat(it->path().c_str(), &info) != 0) Add(shown, "", "a link that leads nowhere (a loop, or to nothing); the game passes it over");
            } else if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
                Add(shown, "", "not a plain file (a FIFO, a device or a socket); the game passes it over");
            }
        }
    }

    // The sounds of the author's folder: within their size and of a kind the game plays.
    void Sounds() {
        static const std::set<std::string> kSounds{".ogg", ".wav", ".mp3"};
        const std::filesystem::path& top = roots_.front();
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(top / "Resources", ec), end; !ec && it != end; it.increment(ec)) {
            if (!kSounds.count(it->path().extension().string()) || !it->is_regular_file(ec)) continue;
            // A sound past its limit is told of by TakeRefusals, and its header is then not read.
            if (!resources_.WithinLimit(it->path(), platform::limits::kSound)) {
                TakeRefusals();
                continue;
            }
            // Twelve bytes hold the longest header tested: a WAV file has "RIFF", four bytes of
            // size, then "WAVE" from byte 8. A shorter file leaves the rest zero, and got says how
            // many bytes are real, so each test asks for its own length first.
            char head[12] = {};
            std::ifstream in(it->path(), std::ios::binary);
            in.read(head, sizeof head);
            const std::size_t got = std::size_t(in.gcount());
            // char may be signed, and a byte of 0xFF would then read as -1 and never equal 0xFF;
            // the cast prevents that.
            const auto b = [&](std::size_t i) { return static_cast<unsigned char>(head[i]); };
            const bool ogg = got >= 4 && std::string_view(head, 4) == "OggS";
            const bool wav = got >= 12 && std::string_view(head, 4) == "RIFF" && std::string_view(head + 8, 4) == "WAVE";
            // An MP3 opens with an "ID3" tag or directly with a frame, whose first eleven bits are
            // all set: 0xFF, then a byte whose top three bits are ones. For 0xFB, 0xFB & 0xE0 is
            // 0xE0, so it passes.
            const bool mp3 = got >= 3 && (std::string_view(head, 3) == "ID3" || (b(0) == 0xFF && (b(1) & 0xE0) == 0xE0));
            if (!ogg && !wav && !mp3) Add(it->path().lexically_relative(top).string(), "", got == 0 ? "an empty sound" : "not a sound: no Ogg, WAV or MP3 header");
        }
    }

    // The build settings: each section the game reads is an object of texts (the ads' and the
    // web's) or of whole numbers (the game's), and every web address is one a browser opens as
    // a page. A value of another kind raises an error each time the game reads it.
    void Config() {
        const std::string file = platform::GameConfig::kFile;
        platform::GameConfig config;
        try {
            config = platform::GameConfig::Load(roots_);
        } catch (const platform::ConfigError& e) {
            TakeRefusals();
            // Settings that do not load leave nothing to look into, so the loader's own message is
            // the only one given.
            return Add(file, "", e.what());
        }
        TakeRefusals();
        const nlohmann::json& all = config.json();
        // Gives a pointer into the loaded settings, or null. A section left out is fine and stays
        // silent; one that is there but is no object is reported. The pointer holds as long as
        // config does, which is the whole of this method.
        auto section = [&](const nlohmann::json& parent, const std::string& key, const std::string& at) -> const nlohmann::json* {
            if (!parent.is_object() || !parent.contains(key)) return nullptr;
            const nlohmann::json& s = parent[key];
            if (!s.is_object()) {
                Add(file, at, "should be a section {...}, found " + s.dump() + "; the game raises an error each time it reads it");
                return nullptr;
            }
            return &s;
        };
        // With addresses set, each text must also be a web address, though an empty one passes as
        // not filled in.
        auto texts = [&](const nlohmann::json& s, const std::string& at, bool addresses) {
            for (auto& [key, value] : s.items()) {
                if (!value.is_string()) {
                    Add(file, at + "/" + key, "should be a text \"...\", found " + value.dump());
                } else if (addresses && !value.get<std::string>().empty() && !WebAddress(value.get<std::string>())) {
                    Add(file, at + "/" + key, "not a web address (http:// or https://): \"" + value.get<std::string>() + "\"");
                }
            }
        };
        if (auto web = section(all, "web", "/web")) texts(*web, "/web", true);
        // The ads go one level deeper than the others: each entry of "ads" is a section of its
        // own, and its texts are not tested as addresses.
        if (auto ads = section(all, "ads", "/ads"))
            for (auto& [name, value] : ads->items())
                if (auto s = section(*ads, name, "/ads/" + name)) texts(*s, "/ads/" + name, false);
        // is_number_integer looks at how the value is written, so 2 passes, while 2.0, "2" and
        // true are reported.
        if (auto game = section(all, "game", "/game"))
            for (auto& [key, value] : game->items())
                if (!value.is_number_integer()) Add(file, "/game/" + key, "should be a whole number, found " + value.dump());
        // The loaded settings no longer show a key given twice, so the file itself is read once
        // more for Duplicates.
        if (const auto found = resources_.LocateIn("config", "game.json"); !found.empty()) {
            if (auto text = resources_.ReadFile(found, platform::limits::kBuildSettings)) Duplicates(file, *text);
            TakeRefusals();
        }
    }
    static bool WebAddress(const std::string& address) {
        std::string scheme = address.substr(0, address.find(':'));
        for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
        return (scheme == "http" || scheme == "https") && address.compare(scheme.size(), 3, "://") == 0;
    }

    void Templates() {
        for (const char* t : kTemplates)
            if (resources_.Locate(t, {".json"}).empty()) Add(t, "", "the template is missing");
    }

    // Keys of the labels the scene and its templates translate: the text of every object that
    // carries a LocalizationText.
    std::set<std::string> SceneLabelKeys() {
        std::set<std::string> keys;
        // A lambda cannot call itself by name, so it is passed to itself as self. It visits each
        // value of the tree, which finds labels at any depth below the root.
        auto scan = [&](const nlohmann::json& node, auto& self) -> void {
            if (node.is_object()) {
                if (node.contains("components") && node["components"].is_array()) {
                    // Both facts are gathered over the whole list and used after the loop, because
                    // LocalizationText may stand before or after the Text it belongs to. An object
                    // with Text "Start" and a LocalizationText gives the key "Start"; without the
                    // second it gives none.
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
                for (auto& [k, v] : node.items()) self(v, self);
            } else if (node.is_array()) {
                for (auto& v : node) self(v, self);
            }
        };
        // The name serves twice: it is the file named in problems, and its "Scenes/" prefix picks
        // the size limit. A tree that does not parse is reported, and the others are still read.
        auto readTree = [&](const std::filesystem::path& file, const std::string& name) {
            auto text = resources_.ReadFile(file, name.starts_with("Scenes/") ? platform::limits::kScene : platform::limits::kTemplate);
            TakeRefusals();
            if (!text) return;
            try {
                scan(engine::ParseJson(*text, name), scan);
            } catch (const engine::JsonError& e) {
                Add(name, "", e.what());
            }
        };
        readTree(resources_.LocateIn("Scenes", "Main.json"), "Scenes/Main.json");
        // Templates are taken from every root, not only the first, since a key used only by a
        // template in a later root would otherwise be reported as unused.
        for (auto& root : roots_) {
            std::error_code ec;
            auto dir = root / "Resources/Prefab";
            for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
                if (it->path().extension() == ".json") readTree(it->path(), "Prefab/" + it->path().filename().string());
        }
        return keys;
    }

    // Adds one table to tables_ with the line of each key, for CompareTables to use later. The
    // reference present points into that vector, so nothing may be added to tables_ while it is in
    // use. A table without any line still gets an entry, and then counts as lacking every key.
    void TableText(const std::string& name, const std::string& text) {
        std::map<std::string, int>& present = tables_.emplace_back(name, std::map<std::string, int>{}).second;
        std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(3) : text);
        std::string line;
        int number = 0;
        bool last = false;
        while (std::getline(lines, line)) {
            ++number;
            // getline reaches the end of the stream only when no newline closes the line, so last
            // marks a final line without one. If that line is empty, for example after its "\r" is
            // cut, it passes; a blank line closed by a newline is reported.
            last = lines.eof();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto eq = line.find('=');
            if (eq == std::string::npos) {
                if (!line.empty() || !last) Add(name, "line " + std::to_string(number), "no \"=\" between a key and its text");
                continue;
            }
            // The first "=" divides the line, so a text may hold more of them: "a=b=c" is key "a"
            // with text "b=c".
            const std::string key = line.substr(0, eq);
            // try_emplace leaves an existing entry alone, so the map goes on pointing at the first
            // line and a third use of the key is also measured against that one.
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
        // emplace keeps the first table met for a key. The values point at names inside tables_,
        // which stays unchanged through this method.
        std::map<std::string, const std::string*> firstHaving;  // key -> the first table that has it
        for (auto& [name, present] : tables_)
            for (auto& [key, line] : present) firstHaving.emplace(key, &name);
        // Adds where the key can be found, so the author has a text to start from; it is empty
        // when no table has the key.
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
        // Only keys that neither the scene nor the game uses get this far, since the loops above
        // have dealt with the others. If a single table has such a key, that table is told it is
        // unused, with its line, and each other table is told it lacks it.
        for (auto& [key, table] : firstHaving) {
            if (sceneKeys.count(key) || gameKeys.count(key)) continue;
            for (auto& [name, present] : tables_) {
                // Compares addresses, not names, which works because the loop binds name by
                // reference; with a copy the two would never be equal.
                if (&name == table)
                    Add(name, "line " + std::to_string(present.at(key)), "\"" + key + "\" is used by no label of the scene and not by the game");
                else if (!present.count(key))
                    Add(name, "", "no \"" + key + "\"" + which(key));
            }
        }
    }

    // The two copies of a table are handled apart: one may be missing while the other is read, and
    // each has its own name in the problems.
    void Table(const std::string& name) {
        // A table that is there but refused (too large, a link out) was named by TakeRefusals.
        auto resource = resources_.LoadText(name, platform::limits::kLanguageTable);
        TakeRefusals();
        if (resource)
            TableText("Resources/" + name, *resource);
        else if (resources_.Locate(name, engine::Resources::TextExtensions()).empty())
            Add("Resources/" + name, "", "the language table is missing");
        const auto streamedFile = resources_.LocateIn("StreamingAssets", name);
        // The path is looked up first and kept, so that an empty one afterwards means the file is
        // missing and a filled one without text means it was refused.
        auto streamed = resources_.ReadFile(streamedFile, platform::limits::kLanguageTable);
        TakeRefusals();
        if (streamed)
            TableText("StreamingAssets/" + name, *streamed);
        else if (streamedFile.empty())
            Add("StreamingAssets/" + name, "", "the language table is missing");
    }

    // The smaller copies of pictures ("splash@720w.png" beside "splash.png") in the folder checked:
    // as wide as their names say, narrower than the picture and of its shape, else they would be
    // drawn squeezed (or never, when not narrower).
    void SmallerCopies() {
        platform::SdlImageCodec codec;
        const std::filesystem::path resources = roots_.front() / "Resources";
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(resources / "Texture", ec), end; !ec && it != end; it.increment(ec)) {
            const auto name = platform::ParseRenditionName(it->path().filename().string());
            if (!name || !it->is_regular_file(ec)) continue;
            const std::string& digits = name->width;
            const std::string file = std::filesystem::relative(it->path(), roots_.front()).string();
            const std::filesystem::path whole = it->path().parent_path() / name->picture;
            const std::string& wholeName = name->picture;
            const auto copy = codec.ReadSize(it->path().string()), picture = codec.ReadSize(whole.string());
            // The tests run from the simplest fault to the finest and stop at the first that
            // applies, so a copy gets at most one message. The later ones rely on both sizes
            // having been read.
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
                // The height is scaled by the two widths, with one pixel allowed for rounding. A
                // picture of 1440 x 2560 needs a copy 720 wide to be 1280 high, so 1279 to 1281
                // pass and 1282 is reported.
                auto size = [](std::pair<int, int> s) { return std::to_string(s.first) + "x" + std::to_string(s.second); };
                Add(file, "", "is not the shape of " + wholeName + " (" + size(*copy) + " against " + size(*picture) + ")");
            }
        }
    }

    // The scene builds, and its first second of play raises no error.
    void SceneLoads() {
        // The list belongs to a shared instance that outlives this Checker, so levels left from an
        // earlier session in the same process would otherwise still be there when the new one
        // starts.
        GameDataManager::Instance().jsonDataList.clear();  // as a new process starts, whatever was checked before
        SessionOptions o;
        o.contentRoots = roots_;
        o.activity = true;
        Session session(o);
        try {
            session.Start();
        } catch (const std::exception& e) {
            // Without a started session there are no frames to run, so the exception's text is the
            // result of this check.
            return Add("Scenes/Main.json", "", e.what());
        }
        session.Frames(90);
        // Errors that play logs but does not throw are found only here, after the frames have run.
        for (auto& e : engine::Log::Get().TakeErrors()) Add("Scenes/Main.json", "while playing", e);
    }

    // Needs at least one folder: the checks that walk the author's folder use front(), which is
    // undefined on an empty vector. The later folders serve for looking up names.
    std::vector<std::filesystem::path> roots_;
    engine::Resources resources_;
    platform::SdlImageCodec codec_;
    // Paths already given to Decoded, entered before the outcome is known, so a damaged picture is
    // not tried again either.
    std::set<std::string> decoded_;
    std::vector<ContentProblem> problems_;
    // Filled by TableText in the order the tables are read, which decides the table CompareTables
    // names as having a key.
    std::vector<std::pair<std::string, std::map<std::string, int>>> tables_;  // each table read: key -> line
};

}  // namespace

// Each call works with a fresh Checker, so no problems, tables or decoded paths carry over from
// one check to the next.
std::vector<ContentProblem> CheckContent(const std::vector<std::filesystem::path>& roots) { return Checker(roots).Run(); }

}  // namespace app
