/*
 * Builds the case list in portions and keeps the counter of solved questions. Start makes the
 * first entries, Update adds more, and Show completes the list before refreshing every entry; all
 * three go through BuildEntries and share builtEntries_, the number of entries made so far. The
 * counter text joins rightNum, counted in Init and raised by AddRigthNum, with the total from
 * AllRightNumber.
 */
#include "screens/stage_select/varo_xuan_guan_panel.h"

#include <algorithm>
#include <limits>

#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "screens/common/screen_lookup.h"
#include "screens/stage_select/varo_stage.h"

namespace Varo {

namespace {
constexpr int kQuestionsPerStage = 4;
// Case entries built at start, more than a screen of the list shows, and after it each frame.
constexpr int kEntriesAtStart = 24, kEntriesPerFrame = 100;
}

void VaroXuanGuanPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::ChoiceLevelPanel, this);
    BindButton(*this, "BackBtn", &VaroXuanGuanPanel::OnBackBtn);
    contentTrans = &ChildObject(*this, "Stage Scroll View/Viewport/Content");
    showRightNumText = &Child<engine::Text>(*this, "RigthtNum/RightNumText");
    stageObj = "Prefab/Stage";
    stageList.clear();
    // Comes before Init, which ends by writing the total into the counter text.
    AllRightNumber();
    Init();
    Hide();
}

void VaroXuanGuanPanel::Update() {
    // With 250 cases, 24 entries are built at start and three updates bring them to 124, 224 and
    // 250; BuildEntries cuts the last request of 324 down.
    if (builtEntries_ < EntriesWanted()) BuildEntries(builtEntries_ + kEntriesPerFrame);
}

int VaroXuanGuanPanel::EntriesWanted() const {
    // Gives 0 while there is no manager or no index, so an update at such a time builds nothing.
    const UIGameManager* m = UIGameManager::_instance;
    return m && m->stageconfig ? m->stageconfig->stageNum : 0;
}

void VaroXuanGuanPanel::Show() {
    BuildEntries(EntriesWanted());  // every entry is there when the list shows
    BasePanel::Show();
    StageScrollView().SetActive(true);  // every show starts on the case list
    for (VaroStage* stage : stageList) stage->UpdateAllInfo();
}

engine::GameObject& VaroXuanGuanPanel::StageScrollView() {
    // Looked up on first use only when the scene has not set the field, then kept.
    if (!stageScrollView) stageScrollView = &ChildObject(*this, "Stage Scroll View");
    return *stageScrollView;
}

// Adds to what allRightNum already holds, so a second call would count the cases twice; Start
// calls it once.
void VaroXuanGuanPanel::AllRightNumber() {
    const StageConfigData& index = *UIGameManager::Instance().stageconfig;
    long long total = allRightNum;  // wide: the index may give any 32-bit stage counts
    // Entries numbered above the case count are left out: with a stageNum of 2 and stage counts 3,
    // 5 and 6 for cases 1 to 3, the total is 4 * (3 + 5) = 32.
    for (const UseStageData& entry : index.stage)
        if (index.stageNum >= entry.stageId) total += (long long)kQuestionsPerStage * entry.sectionNum;
    allRightNum = int(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void VaroXuanGuanPanel::Init() {
    UIGameManager& m = UIGameManager::Instance();
    BuildEntries(std::min(m.stageconfig->stageNum, kEntriesAtStart));
    // The solved marks that the manager's start rebuilt; a stage past its case's stage count
    // in the index does not count.
    for (std::size_t i = 0; i < m.jsonDataList.size(); ++i) {
        // The level list is in case order from index 0, so index 0 is case 1.
        int stages = m.GetSectionNum(int(i) + 1);
        for (auto& stage : m.jsonDataList[i]->stage)
            for (auto& section : stage->section)
                if (stage->stageId <= stages && section->isPrefect) ++rightNum;
    }
    ChangeRightNum();
}

// Takes the number of entries to reach, not the number to add, so a call for a count already
// reached does nothing.
void VaroXuanGuanPanel::BuildEntries(int upTo) {
    upTo = std::min(upTo, EntriesWanted());
    while (builtEntries_ < upTo) {
        const int n = builtEntries_ + 1;
        // If copy 30 of 50 throws, the count stays at 50 and neither Update nor Show tries again;
        // if it succeeds, the count is set back to 30 below.
        builtEntries_ = EntriesWanted();  // a copy that fails ends the list there, as it ends a start
        engine::GameObject* copy = engine().Instantiate(stageObj, contentTrans);
        copy->SetName("Stage" + std::to_string(n));
        VaroStage& stage = ComponentOn<VaroStage>(*copy);
        // Needs the name set above, because the entry reads its case number from it; UpdateAllInfo
        // then uses that number.
        stage.Init();
        stage.UpdateAllInfo();
        stageList.push_back(&stage);
        builtEntries_ = n;
    }
}

void VaroXuanGuanPanel::OnBackBtn() {
    UIGameManager& m = UIGameManager::Instance();
    // Back goes one step at a time: from the question list alone it returns to the case list, and
    // otherwise it leaves for the start panel.
    if (!m.GetPanel<BasePanel>(PanelName::SectionPanel).IsShow() &&
        m.GetPanel<BasePanel>(PanelName::ShowSectionQuestionPanel).IsShow()) {
        StageScrollView().SetActive(true);
        m.ClosePanel(PanelName::ShowSectionQuestionPanel);
        return;
    }
    m.ClosePanel(PanelName::SectionPanel);
    m.OpenPanel(PanelName::StartGamePanel);
    Hide();
}

void VaroXuanGuanPanel::AddRigthNum() {
    // Nothing here checks for repeats, so it must be called once per newly solved question.
    ++rightNum;
    ChangeRightNum();
}

void VaroXuanGuanPanel::ChangeRightNum() {
    showRightNumText->SetText(std::to_string(rightNum) + "/" + std::to_string(allRightNum));
}

static const bool registered = engine::Register<VaroXuanGuanPanel, BasePanel>("VaroXuanGuanPanel")
                                   .Order(order::StageSelect)
                                   .Field("stageScrollView", &VaroXuanGuanPanel::stageScrollView)
                                   .Method("OnBackBtn", &VaroXuanGuanPanel::OnBackBtn)
                                   .Method("AddRigthNum", &VaroXuanGuanPanel::AddRigthNum)
                                   .Method("ChangeRightNum", &VaroXuanGuanPanel::ChangeRightNum)
                                   .Done();

}  // namespace Varo
