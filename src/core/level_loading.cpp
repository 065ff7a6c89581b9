// Loading of the puzzle content when the game manager wakes: the level index, then every level
// file it lists, in index order, into the process-wide GameDataManager. A broken or missing
// file is reported and skipped; the game goes on with what loaded.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/game_data_manager.h"
#include "content/level_language.h"
#include "content/level_records_json.h"
#include "content/level_shape.h"
#include "content/localization_manager.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace {
const char* const kLevelIndex = "Json/StageNum/StageConfig";

// A path as the content wrote it, quoted, with control characters such as NUL escaped.
std::string Quoted(const std::string& path) { return nlohmann::json(path).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The case in the player's language in place of the Chinese file just loaded into `level`, when
// the index names another file for that language and it has the Chinese file's shape. Otherwise
// the Chinese file plays and one line says which file was passed over and why. The place in the
// list, and so the file id the progress is saved by, is the Chinese file's in every language.
void ReadInLanguage(engine::Engine& engine, const UseStageData& entry, const std::string& table, std::shared_ptr<JsonData>& level,
                    const std::string& which) {
    const LevelPath own = LevelPathFor(entry, table);
    if (own.path == entry.CnStagePath) return;
    auto& log = engine.log();
    const std::string playing = ": playing " + entry.CnStagePath;
    if (own.path.empty()) return log.Info("no " + own.key + which + playing);
    const std::string file = "level file " + Quoted(own.path) + " (" + own.key + ", " + which.substr(2);
    if (!engine::Resources::IsConfined(own.path)) return log.Error(file + " is not a path below the resources" + playing);
    auto text = engine.resources().LoadText(own.path, platform::limits::kLevelFile);
    if (!text) {
        const bool there = !engine.resources().Locate(own.path, engine::Resources::TextExtensions()).empty();
        return log.Error(file + (there ? " is not read" : " does not exist") + playing);
    }
    auto translated = text->empty() ? nullptr : ParseRecord<JsonData>(*text, own.path, engine.resources().problems());
    if (!translated) return log.Error(file + " is empty or not a level file" + playing);
    auto differences = LevelDifferences(*level, *translated);
    if (!differences.empty()) {
        std::string more = differences.size() > 1 ? " (and " + std::to_string(differences.size() - 1) + " more)" : "";
        return log.Error(file + " is not shaped as " + entry.CnStagePath + ": " + differences.front().place + ": " +
                         differences.front().message + more + playing);
    }
    level = std::move(translated);
}
}  // namespace

void UIGameManager::Init() {
    GameDataManager& data = GameDataManager::Instance();
    auto& log = engine().log();
    auto index = engine().resources().LoadText(kLevelIndex, platform::limits::kLevelIndex);
    if (!index || index->empty()) {
        log.Error("文件不存在");
        if (index || !engine().resources().Locate(kLevelIndex, engine::Resources::TextExtensions()).empty())
            log.Error(std::string(kLevelIndex) + (index ? ": the level index is empty" : ": the level index is not read") + "; no case is loaded");
        return;
    }
    if (!data.UpdateStageNum(*index, kLevelIndex, engine().resources().problems())) return;  // broken JSON, reported
    stageconfig = data.stageConfig;
    auto& entries = stageconfig->stage;
    int count = stageconfig->stageNum;
    if (count <= 0) log.Error(std::string(kLevelIndex) + ": stageNum is " + std::to_string(count) + ": no cases to play");
    if (count > int(entries.size())) {
        log.Error(std::string(kLevelIndex) + ": stageNum is " + std::to_string(count) + " but only " +
                  std::to_string(entries.size()) + " cases are listed; loading those");
        count = stageconfig->stageNum = int(entries.size());  // the stage select makes an entry per case
    }
    std::vector<std::string> loaded;  // the file of each place in the list
    const std::string table = LocalizationManager::ChosenLanguage(engine());
    for (int i = 0; i < count; ++i) {
        const std::string& path = entries[std::size_t(i)].CnStagePath;
        const std::string which = " (case " + std::to_string(i + 1) + " of " + kLevelIndex + ")";
        if (!engine::Resources::IsConfined(path)) {
            log.Error("level file " + Quoted(path) + " is not a path below the resources" + which);
            continue;
        }
        auto text = engine().resources().LoadText(path, platform::limits::kLevelFile);
        if (!text) {
            const bool there = !engine().resources().Locate(path, engine::Resources::TextExtensions()).empty();
            log.Error("level file " + Quoted(path) + (there ? " is not read" : " does not exist") + which);
            continue;
        }
        // An empty or broken file takes no place in the list: every later case moves up one.
        if (data.UpdateData(*text, path, engine().resources().problems())) {
            loaded.push_back(path);
            ReadInLanguage(engine(), entries[std::size_t(i)], table, data.jsonDataList.back(), which);
        } else {
            log.Error("level file " + Quoted(path) + (text->empty() ? " is empty" : " is broken") + "; skipped, so every later case moves up one place" + which);
        }
    }
    // Each case plays as the level file in its place holds it. A case never has more stages than
    // its file: the section list makes a row for every stage the index gives it.
    for (int i = 0; i < count; ++i) {
        UseStageData& entry = entries[std::size_t(i)];
        if (std::size_t(i) >= data.jsonDataList.size()) {
            entry.sectionNum = std::min(entry.sectionNum, 0);  // no file in this place, said above
            continue;
        }
        const JsonData& level = *data.jsonDataList[std::size_t(i)];
        const std::string& file = std::size_t(i) < loaded.size() ? loaded[std::size_t(i)] : entry.CnStagePath;
        for (auto& problem : LevelShapeProblems(level, entry.sectionNum)) engine().resources().problems().Report({file, problem.place, problem.message});
        if (entry.sectionNum > int(level.stage.size())) entry.sectionNum = int(level.stage.size());
    }
}
