#pragma once
// The game manager: the one component that holds the play state. It loads the content and the
// language table when it wakes, restores the saved progress when it starts (after the panels
// it drives have registered), keeps the panel registry, and moves the cursor over case, stage
// and question. Every screen reaches it through UIGameManager::Instance().
//
// Cursor: a case (level file) is addressed by its 1-based position in the loaded list, a stage
// and a section by their ids. The furthest position (maxJsonId, maxStageId, maxSectionId) is
// the first section reached but not solved; everything before it in play order is solved.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "content/level_records.h"
#include "core/base_panel.h"
#include "core/invalid_cast_error.h"
#include "core/panel_name.h"
#include "core/play_record.h"
#include "core/saved_progress.h"
#include "engine/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class StageIntroView;

class UIGameManager : public engine::Component {
public:
    UIGameManager();

    // The live manager, or nullptr between scenes.
    static UIGameManager* _instance;
    // The live manager; throws when the scene has none.
    static UIGameManager& Instance();

    std::map<PanelName, BasePanel*> panelList;  // the registry; the scene owns the panels
    JsonDataList& jsonDataList;                  // the very list of GameDataManager
    engine::AudioSource* btnAudio = nullptr;     // "PlayButtonAudio"'s sound; none without that object
    engine::AudioSource* audioSource = nullptr;  // the music, handed over by the screen adapter
    std::shared_ptr<SectionData> currentSection;
    std::shared_ptr<StageData> currentStage;
    std::shared_ptr<JsonData> currentJson;
    std::string language;  // "Cn" or "En" (or whatever the "language" key holds)
    int maxJsonId = 0;
    int maxStageId = 0;
    int maxSectionId = 0;
    std::shared_ptr<StageConfigData> stageconfig;  // the level index; empty when it failed to load
    bool openAnswer = false;  // the wrong panel asks for the answer; OpenAnswer consumes it
    bool nearMiss = false;    // the last wrong verdict was close: the wrong panel says so
    int isShow = 0;           // 1 once the rate-the-game prompt sent the player to the store
    int Openlevel = 0;        // stages of the first case with an id up to this are always open
    std::string storeUrl;     // the game's app-store page

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;  // the debug key D; what the save tells about the progress
    void OnDestroy() override;

    // Content and settings.
    void Init();  // loads the level index and every level file it lists
    void Save();  // writes the cursor and the maxima, never a cursor below one saved beyond the content
    void Comment();
    void Share();  // shares the game and its store page
    // Shares a line of the player's with the game's store page below it.
    void ShareText(const std::string& line);
    void GoWeb();
    void CloseConfig();
    void ChangeLaug();  // reads the language table again from the streaming assets

    // Registry. A name without a registered panel fails with "面板<name>不存在".
    void AddPanel(PanelName panel, BasePanel* basePanel);  // the first registration stays
    void OpenPanel(PanelName panelName);
    void ClosePanel(PanelName panelName);
    engine::GameObject& GetObj(PanelName panelName);
    // The panel as class T (or an interface it implements); InvalidCastError when it is not one.
    template <class T> T& GetPanel(PanelName panelName);

    // Cursor. The setters clamp, roll over to the next stage or case, fetch the current records,
    // refresh the screens and move the furthest position on. They never save.
    int CurrentJsonId() const { return currentJsonId; }
    int CurrentStageId() const { return currentStageId; }
    int CurrentSectionId() const { return currentSectionId; }
    void SetCurrentJsonId(int value);
    void SetCurrentStageId(int value);
    void SetCurrentSectionId(int value);

    // Lookups. An unknown id gives a new empty record; a file id below 1 is out of range.
    std::shared_ptr<JsonData> GetJsonInfo(int jsonId);
    std::shared_ptr<StageData> GetStage(int stageId, int jsonId);
    std::shared_ptr<SectionData> GetSection(int sectionId, int stageId, int jsonId);
    // The number of stages of case `stageId` (a file id, by position in the index).
    int GetSectionNum(int stageId);

    void UpdateJson();
    void UpdateStage();
    void UpdateSection();
    void Open();        // opens every stage and section
    void OpenAnswer();  // shows the answer when the wrong panel asked for it

    // How each question was solved (read from the store on first use).
    PlayRecord& Record();
    PlayRecord::Question CurrentQuestion() const { return {currentJsonId, currentStageId, currentSectionId}; }

private:
    void UpdatePersonData();
    // The saved cursor when it lies in the content; otherwise the furthest position of the
    // content before it; none when there is no content to play.
    std::optional<Position> ExistingPositionUpTo(Position saved);
    // Progress that the save brought in since the last look (another game's, or a save read late).
    void TakeStoredProgress();
    std::string StorePage();
    void OpenLevel();  // rebuilds the open and solved marks from the furthest position
    BasePanel& Registered(PanelName panelName);
    StageIntroView& StageIntro();
    [[noreturn]] void ThrowInvalidCast(PanelName panelName, const std::type_info& wanted);

    int currentSectionId = 0;
    int currentStageId = 0;
    int currentJsonId = 0;
    std::optional<Position> savedBeyondContent;  // the saved cursor, while the content lacks it
    int fileChangesSeen = 0;
    std::unique_ptr<PlayRecord> record_;
};

template <class T> T& UIGameManager::GetPanel(PanelName panelName) {
    BasePanel& panel = Registered(panelName);
    if (auto* t = dynamic_cast<T*>(&panel)) return *t;
    ThrowInvalidCast(panelName, typeid(T));
}
