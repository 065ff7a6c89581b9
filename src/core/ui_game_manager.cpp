#include "core/ui_game_manager.h"

#include <stdexcept>

#include "content/game_labels.h"
#include "content/game_data_manager.h"
#include "content/localization_manager.h"
#include "core/person_data.h"
#include "core/player_notices.h"
#include "core/screen_views.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/audio_source.h"
#include "content/config/game_config.h"

UIGameManager* UIGameManager::_instance = nullptr;

UIGameManager::UIGameManager()
    : jsonDataList(GameDataManager::Instance().jsonDataList), stageconfig(std::make_shared<StageConfigData>()) {}

UIGameManager& UIGameManager::Instance() {
    if (!_instance) throw std::runtime_error("there is no UIGameManager in the scene");
    return *_instance;
}

void UIGameManager::Awake() {
    if (_instance && _instance != this) {
        engine().scene().Destroy(this);  // the scene holds one manager; a second does nothing
        return;
    }
    _instance = this;
    auto& prefs = engine().prefs();
    prefs.SetMergeRule(SavedProgress::Merge);
    for (const std::string& line : SavedProgress::WrongTypes(prefs.All())) engine().log().Error(line);
    std::string stored = prefs.HasKey("language") ? prefs.GetString("language") : std::string();
    if (!stored.empty()) {
        language = stored;
    } else {
        std::string system = engine().host().SystemLanguage();
        language = system == "Chinese" || system == "ChineseSimplified" ? "Cn" : "En";
    }
    Init();
    LocalizationManager::GetInstance().Init(engine());
}

PlayRecord& UIGameManager::Record() {
    if (!record_) record_ = std::make_unique<PlayRecord>(engine().prefs());
    return *record_;
}

void UIGameManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void UIGameManager::Start() {
    if (engine::GameObject* audio = engine().scene().FindByName("PlayButtonAudio"))
        btnAudio = audio->GetComponent<engine::AudioSource>();
    UpdatePersonData();
    OpenLevel();
    StageIntroView& intro = StageIntro();
    intro.ChangeStageStartImage();
    intro.ChangeAllText();
}

void UIGameManager::UpdatePersonData() {
    auto& prefs = engine().prefs();
    auto atLeastOne = [&](const char* key) {
        int v = prefs.GetInt(key);
        return v == 0 ? 1 : v;
    };
    // The maxima first: the setters compare against them. They stay as saved even where they
    // reach beyond the content (an update with fewer cases): nothing saved is lowered.
    maxJsonId = atLeastOne(PersonData::maxJsonId);
    maxStageId = atLeastOne(PersonData::maxStageId);
    maxSectionId = atLeastOne(PersonData::maxSectionId);
    Position saved{prefs.GetInt(PersonData::CurrentJsonId), prefs.GetInt(PersonData::CurrentStageId),
                   prefs.GetInt(PersonData::CurrentSectionId)};
    Position start = ExistingPositionUpTo(saved).value_or(saved);
    if (start != saved) {
        savedBeyondContent = saved;
        engine().log().Info("the saved position (case " + std::to_string(saved.jsonId) + ", stage " + std::to_string(saved.stageId) +
                            ") is not in the content; playing from the furthest position there is");
    }
    SetCurrentJsonId(start.jsonId);
    SetCurrentStageId(start.stageId);
    SetCurrentSectionId(start.sectionId);
    if (savedBeyondContent) {
        // Standing on the last question there is reaches nothing new: the furthest position stays
        // the saved one (the setters would move it on where only the stage ids match).
        maxJsonId = atLeastOne(PersonData::maxJsonId);
        maxStageId = atLeastOne(PersonData::maxStageId);
        maxSectionId = atLeastOne(PersonData::maxSectionId);
    }
    isShow = prefs.GetInt(PersonData::isShow);
    fileChangesSeen = prefs.FileChanges();
}

void UIGameManager::Update() {
    auto& prefs = engine().prefs();
    // Debug key: forget everything saved; the game in memory goes on and the next Save writes
    // the progress again.
    if (engine().debugKeys() && engine().input().GetKeyDown("d")) prefs.DeleteAll();
    if (prefs.SaveSetAside()) TellPlayerOnce(engine(), platform::SaveNotice::SetAside);
    if (!prefs.WritesKept()) TellPlayerOnce(engine(), platform::SaveNotice::NotKept);
    TakeStoredProgress();
}

// When the save brought in a furthest position beyond this game's, the game goes on from there
// (the player stays at the question in front of them) and the stage select opens what it reaches.
void UIGameManager::TakeStoredProgress() {
    auto& prefs = engine().prefs();
    if (prefs.FileChanges() == fileChangesSeen) return;
    fileChangesSeen = prefs.FileChanges();
    std::optional<Position> stored = SavedProgress::Maxima(prefs.All());
    if (!stored || *stored <= Position{maxJsonId, maxStageId, maxSectionId}) return;
    maxJsonId = stored->jsonId;
    maxStageId = stored->stageId;
    maxSectionId = stored->sectionId;
    OpenLevel();
    TellPlayerOnce(engine(), platform::SaveNotice::FoundAhead);
}

void UIGameManager::Save() {
    auto& prefs = engine().prefs();
    TakeStoredProgress();  // before this game's writes hide what the save brought in
    // A cursor saved beyond the content stays saved, so that it is there again when the content
    // comes back; the player's moves past it are saved as ever.
    Position cursor{currentJsonId, currentStageId, currentSectionId};
    if (savedBeyondContent && *savedBeyondContent > cursor) cursor = *savedBeyondContent;
    prefs.SetInt(PersonData::CurrentJsonId, cursor.jsonId);
    prefs.SetInt(PersonData::CurrentStageId, cursor.stageId);
    prefs.SetInt(PersonData::CurrentSectionId, cursor.sectionId);
    prefs.SetInt(PersonData::maxJsonId, maxJsonId);
    prefs.SetInt(PersonData::maxStageId, maxStageId);
    prefs.SetInt(PersonData::maxSectionId, maxSectionId);
}

void UIGameManager::Comment() {
    GoWeb();
    engine().log().Info("这里是安卓设备");
}

// The game's own store page: the scene's storeUrl when set, else the config file's web/gameStorePage.
std::string UIGameManager::StorePage() {
    if (!storeUrl.empty()) return storeUrl;
    return platform::GameConfig::Load(engine().resources().roots(), engine().resources().problems()).Section("web").String("gameStorePage").value_or("");
}

void UIGameManager::GoWeb() {
    std::string url = StorePage();
    if (!url.empty()) engine().host().OpenUrl(url);
}

void UIGameManager::Share() { ShareText(TableText(labels::kShareGame)); }

void UIGameManager::ShareText(const std::string& line) {
    std::string url = StorePage();
    ::ShareText(engine(), url.empty() ? line : line + "\n" + url);
}

void UIGameManager::CloseConfig() { ClosePanel(PanelName::ConfigPanel); }

void UIGameManager::ChangeLaug() { StartCoroutine(LocalizationManager::GetInstance().Read(engine()), "Read"); }

static const bool registered = engine::Register<UIGameManager>("UIGameManager")
                                   .Order(order::GameManager)
                                   .Field("Openlevel", &UIGameManager::Openlevel)
                                   .Field("storeUrl", &UIGameManager::storeUrl)
                                   .Method("Save", &UIGameManager::Save)
                                   .Method("Comment", &UIGameManager::Comment)
                                   .Method("Share", &UIGameManager::Share)
                                   .Method("GoWeb", &UIGameManager::GoWeb)
                                   .Method("CloseConfig", &UIGameManager::CloseConfig)
                                   .Method("ChangeLaug", &UIGameManager::ChangeLaug)
                                   .Method("UpdateJson", &UIGameManager::UpdateJson)
                                   .Method("Open", &UIGameManager::Open)
                                   .Method("OpenAnswer", &UIGameManager::OpenAnswer)
                                   .Done();
