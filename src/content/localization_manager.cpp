/*
 * Picks a language table by name, loads it into one process-wide map and answers key lookups from
 * it. Init sets the name and fills the map from the text resources. Read uses the name Init chose
 * to fetch the table from the streaming assets, so Init has to come first.
 */
#include "content/localization_manager.h"

#include "content/language_table.h"
#include "engine/engine.h"

LocalizationManager& LocalizationManager::GetInstance() {
    static LocalizationManager instance;
    return instance;
}

std::string LocalizationManager::GetLanguage(const platform::Host& host) {
    std::string system = host.SystemLanguage();
    if (system == "Chinese" || system == "ChineseSimplified") return chinese;
    if (system == "Japanese") return japanese;
    if (system == "Russian") return russian;
    return english;
}

std::string LocalizationManager::ChosenLanguage(engine::Engine& engine) {
    auto& prefs = engine.prefs();
    // An empty stored value counts as no choice, and the system language decides.
    std::string stored = prefs.HasKey("Language") ? prefs.GetString("Language") : std::string();
    return stored.empty() ? GetLanguage(engine.host()) : stored;
}

void LocalizationManager::Init(engine::Engine& engine) {
    // Entries are only added for keys the map lacks, so without this the previous language's
    // values would survive a switch.
    dic.clear();
    language = ChosenLanguage(engine);
    auto text = engine.resources().LoadText(language, platform::limits::kLanguageTable);
    if (!text) {
        engine.log().Error("language table \"" + language + "\" does not exist");
        return;
    }
    AddLanguageEntries(*text, dic);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const {
    auto it = dic.find(key);
    if (it == dic.end()) return std::nullopt;
    return it->second;
}

engine::Routine LocalizationManager::Read(engine::Engine& engine) {
    auto request = engine.RequestRead(engine.streamingAssetsPath() + "/" + language);
    co_await request;
    if (!request->ok) {
        // A failure without an error text is logged by the address requested, so the line still
        // says what failed.
        engine.log().Error("language table not read: " + (request->error.empty() ? request->address : request->error));
        co_return;
    }
    AddLanguageEntries(request->text, dic);
}
