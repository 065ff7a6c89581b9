#include "core/ui_game_manager.h"

#include <stdexcept>

#include "content/game_data_manager.h"
#include "content/localization_manager.h"
#include "core/person_data.h"
#include "core/player_notices.h"
#include "core/screen_views.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/execution_order.h"
#include "engine/widgets/audio_source.h"
#include "platform/config/game_config.h"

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
    // The maxima first: the setters compare against them.
    maxJsonId = atLeastOne(PersonData::maxJsonId);
    maxStageId = atLeastOne(PersonData::maxStageId);
    maxSectionId = atLeastOne(PersonData::maxSectionId);
    SetCurrentJsonId(prefs.GetInt(PersonData::CurrentJsonId));
    SetCurrentStageId(prefs.GetInt(PersonData::CurrentStageId));
    SetCurrentSectionId(prefs.GetInt(PersonData::CurrentSectionId));
    isShow = prefs.GetInt(PersonData::isShow);
}

void UIGameManager::Update() {
    // Debug key: forget everything saved; the game in memory goes on and the next Save writes
    // the progress again.
    if (engine().debugKeys() && engine().input().GetKeyDown("d")) engine().prefs().DeleteAll();
}

void UIGameManager::Save() {
    auto& prefs = engine().prefs();
    prefs.SetInt(PersonData::CurrentJsonId, currentJsonId);
    prefs.SetInt(PersonData::CurrentStageId, currentStageId);
    prefs.SetInt(PersonData::CurrentSectionId, currentSectionId);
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
    return platform::GameConfig::Load(engine().resources().roots()).Section("web").String("gameStorePage").value_or("");
}

void UIGameManager::GoWeb() {
    std::string url = StorePage();
    if (!url.empty()) engine().host().OpenUrl(url);
}

void UIGameManager::Share() { ShareText(TableText("share_game")); }

void UIGameManager::ShareText(const std::string& line) {
    std::string url = StorePage();
    ::ShareText(engine(), url.empty() ? line : line + "\n" + url);
}

void UIGameManager::CloseConfig() { ClosePanel(PanelName::ConfigPanel); }

void UIGameManager::ChangeLaug() { StartCoroutine(LocalizationManager::GetInstance().Read(engine()), "Read"); }

static const bool registered = engine::Register<UIGameManager>("UIGameManager")
                                   .Order(engine::order::GameManager)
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
