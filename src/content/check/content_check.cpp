#include "content/check/content_check.h"

#include <cmath>
#include <set>
#include <sstream>

#include "app/session.h"
#include "content/game_data_manager.h"
#include "content/level_language.h"
#include "content/level_records.h"
#include "content/level_records_json.h"
#include "content/level_shape.h"
#include "engine/json_file.h"
#include "engine/load_context.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "platform/sdl/sdl_image_codec.h"

namespace app {

namespace {

constexpr const char* kIndex = "Json/StageNum/StageConfig";
constexpr int kHalfWidth = 300, kHalfHeight = 400;  // the clue picture is 600 x 800 units
const char* const kTables[] = {"Chinese", "English", "Japanese.txt", "Russian.txt"};
const char* const kTemplates[] = {"Prefab/Stage", "Prefab/Section", "Prefab/Question"};

std::string WithoutPng(std::string name) {
    for (auto at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

class Checker {
public:
    explicit Checker(const std::vector<std::filesystem::path>& roots) : roots_(roots), resources_(roots, nullptr) {}

    std::vector<ContentProblem> Run() {
        engine::Log& log = engine::Log::Get();
        bool echo = log.echo;
        log.echo = false;
        log.TakeErrors();
        Levels();
        Templates();
        auto keys = SceneLabelKeys();
        for (const char* table : kTables) Table(table, keys);
        SmallerCopies();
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
            std::string text = e.rfind(file + ": ", 0) == 0 ? e.substr(file.size() + 2) : e;
            auto colon = text.find(": ");
            if (!text.empty() && text[0] == '/' && colon != std::string::npos)
                Add(file, text.substr(0, colon), text.substr(colon + 2));
            else
                Add(file, "", text);
        }
    }

    void Picture(const std::string& path, const std::string& file, const std::string& place) {
        if (resources_.Locate(path, {".png", ".jpg", ".jpeg"}).empty()) Add(file, place, "no picture \"" + path + "\"");
    }

    void Levels() {
        auto text = resources_.LoadText(kIndex);
        if (!text || text->empty()) return Add(kIndex, "", "the level index is missing or empty");
        auto index = ParseRecord<StageConfigData>(*text, kIndex);
        TakeParseErrors(kIndex);
        if (!index) return;
        if (index->stageNum < 1) Add(kIndex, "/stageNum", "no cases: stageNum is " + std::to_string(index->stageNum));
        if (int(index->stage.size()) < index->stageNum)
            Add(kIndex, "/stage", "stageNum is " + std::to_string(index->stageNum) + " but there are only " +
                                      std::to_string(index->stage.size()) + " entries");
        int count = std::min<int>(index->stageNum, int(index->stage.size()));
        for (int i = 0; i < count; ++i) {
            const UseStageData& entry = index->stage[std::size_t(i)];
            std::string at = "/stage/" + std::to_string(i);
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
        if (!engine::Resources::IsConfined(file)) return Add(kIndex, indexPlace + "/CnStagePath", "not a resource path: \"" + file + "\"");
        auto text = resources_.LoadText(file);
        if (!text) return Add(kIndex, indexPlace + "/CnStagePath", "no level file \"" + file + "\"");
        auto level = ParseRecord<JsonData>(*text, file);
        TakeParseErrors(file);
        if (!level) return;
        Texts(file, *text);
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
                if (sec.answer_x < -kHalfWidth || sec.answer_x > kHalfWidth || sec.answer_y < -kHalfHeight || sec.answer_y > kHalfHeight)
                    Add(file, sp, "answer point (" + std::to_string(sec.answer_x) + ", " + std::to_string(sec.answer_y) +
                                      ") is outside the 600 x 800 picture");
                if (sec.answer_image.empty())
                    Add(file, sp + "/answer_image", "no answer picture");
                else
                    Picture("Texture/Image/answer/" + WithoutPng(sec.answer_image), file, sp + "/answer_image");
                if (sec.answer_w <= 0 || sec.answer_h <= 0) Add(file, sp, "answer picture size answer_w x answer_h must be positive");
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
        std::set<std::string> checked = {entry.CnStagePath};
        const std::pair<const char*, const std::string&> paths[] = {
            {"EnStagePath", entry.EnStagePath}, {"JaStagePath", entry.JaStagePath}, {"RuStagePath", entry.RuStagePath}};
        for (const auto& [key, file] : paths) {
            if (file.empty() || !checked.insert(file).second) continue;  // no path: the Chinese (or English) file plays
            if (!engine::Resources::IsConfined(file)) {
                Add(kIndex, indexPlace + "/" + key, "not a resource path: \"" + file + "\"");
                continue;
            }
            auto text = resources_.LoadText(file);
            if (!text) {
                Add(kIndex, indexPlace + "/" + key, "no level file \"" + file + "\"");
                continue;
            }
            auto level = ParseRecord<JsonData>(*text, file);
            TakeParseErrors(file);
            if (!level) continue;
            for (auto& d : LevelDifferences(chinese, *level)) Add(file, d.place, d.message);
            Texts(file, *text);
            for (std::size_t s = 0; s < level->stage.size(); ++s) {
                const StageData& stage = *level->stage[s];
                const std::string at = "/stage/" + std::to_string(s);
                if (!stage.illust.empty()) Picture("Texture/Image/illust/" + WithoutPng(stage.illust), file, at + "/illust");
                for (std::size_t q = 0; q < stage.section.size(); ++q)
                    if (!stage.section[q]->answer_image.empty())
                        Picture("Texture/Image/answer/" + WithoutPng(stage.section[q]->answer_image), file,
                                at + "/section/" + std::to_string(q) + "/answer_image");
            }
        }
    }

    void Templates() {
        for (const char* t : kTemplates)
            if (resources_.Locate(t, {".json"}).empty()) Add(t, "", "the template is missing");
    }

    // Keys of the labels the scene and its templates translate: the text of every object that
    // carries a LocalizationText.
    std::set<std::string> SceneLabelKeys() {
        std::set<std::string> keys;
        auto scan = [&](const nlohmann::json& node, auto& self) -> void {
            if (node.is_object()) {
                if (node.contains("components") && node["components"].is_array()) {
                    bool translated = false;
                    std::string text;
                    for (auto& c : node["components"]) {
                        if (!c.is_object()) continue;
                        std::string type = c.value("type", "");
                        if (type == "LocalizationText") translated = true;
                        if (type == "Text" && c.contains("text") && c["text"].is_string()) text = c["text"].get<std::string>();
                    }
                    if (translated && !text.empty()) keys.insert(text);
                }
                for (auto& [k, v] : node.items()) self(v, self);
            } else if (node.is_array()) {
                for (auto& v : node) self(v, self);
            }
        };
        auto readTree = [&](const std::filesystem::path& file, const std::string& name) {
            auto text = resources_.ReadFile(file);
            if (!text) return;
            try {
                scan(engine::ParseJson(*text, name), scan);
            } catch (const engine::JsonError& e) {
                Add(name, "", e.what());
            }
        };
        readTree(resources_.LocateIn("Scenes", "Main.json"), "Scenes/Main.json");
        for (auto& root : roots_) {
            std::error_code ec;
            auto dir = root / "Resources/Prefab";
            for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
                if (it->path().extension() == ".json") readTree(it->path(), "Prefab/" + it->path().filename().string());
        }
        return keys;
    }

    void TableText(const std::string& name, const std::string& text, const std::set<std::string>& keys) {
        std::set<std::string> present;
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        bool last = false;
        while (std::getline(lines, line)) {
            ++number;
            last = lines.eof();
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto eq = line.find('=');
            if (eq == std::string::npos) {
                if (!line.empty() || !last) Add(name, "line " + std::to_string(number), "no \"=\" between a key and its text");
                continue;
            }
            present.insert(line.substr(0, eq));
        }
        for (auto& k : keys)
            if (!present.count(k)) Add(name, "", "no text for the scene's label \"" + k + "\"");
    }

    void Table(const std::string& name, const std::set<std::string>& keys) {
        auto resource = resources_.LoadText(name);
        if (!resource)
            Add("Resources/" + name, "", "the language table is missing");
        else
            TableText("Resources/" + name, *resource, keys);
        auto streamed = resources_.ReadFile(resources_.LocateIn("StreamingAssets", name));
        if (!streamed)
            Add("StreamingAssets/" + name, "", "the language table is missing");
        else
            TableText("StreamingAssets/" + name, *streamed, keys);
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
            if (!name) continue;
            const std::string& digits = name->width;
            const std::string file = std::filesystem::relative(it->path(), roots_.front()).string();
            const std::filesystem::path whole = it->path().parent_path() / name->picture;
            const std::string& wholeName = name->picture;
            const auto copy = codec.ReadSize(it->path().string()), picture = codec.ReadSize(whole.string());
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
                auto size = [](std::pair<int, int> s) { return std::to_string(s.first) + "x" + std::to_string(s.second); };
                Add(file, "", "is not the shape of " + wholeName + " (" + size(*copy) + " against " + size(*picture) + ")");
            }
        }
    }

    // The scene builds, and its first second of play raises no error.
    void SceneLoads() {
        GameDataManager::Instance().jsonDataList.clear();  // as a new process starts, whatever was checked before
        SessionOptions o;
        o.contentRoots = roots_;
        o.activity = true;
        Session session(o);
        try {
            session.Start();
        } catch (const std::exception& e) {
            return Add("Scenes/Main.json", "", e.what());
        }
        session.Frames(90);
        for (auto& e : engine::Log::Get().TakeErrors()) Add("Scenes/Main.json", "while playing", e);
    }

    std::vector<std::filesystem::path> roots_;
    engine::Resources resources_;
    std::vector<ContentProblem> problems_;
};

}  // namespace

std::vector<ContentProblem> CheckContent(const std::vector<std::filesystem::path>& roots) { return Checker(roots).Run(); }

}  // namespace app
