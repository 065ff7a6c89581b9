#include "play/varo_re_sult_panel.h"

#include <stdexcept>
#include <string>

#include "content/game_labels.h"
#include "core/player_notices.h"
#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "content/execution_order.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/child_lookup.h"
#include "play/play_services.h"
#include "play/progress_moments.h"
#include "play/resource_paths.h"
#include "play/solved_counter_view.h"

namespace Varo {

namespace {
constexpr int kSectionsPerStage = 4;
}  // namespace

void VaroReSultPanel::Start() {
    BasePanel::Start();
    UIGameManager::Instance().AddPanel(PanelName::SolvePanel, this);
    BindButton(*this, "ListBtn", &VaroReSultPanel::OnListBtn);
    BindButton(*this, "ShareBtn", &VaroReSultPanel::OnShareBtn);
    BindButton(*this, "NextBtn", &VaroReSultPanel::OnNextBtn);
    rightTxt = &Child<engine::Text>(*this, "ShowText/Viewport/Content/Text");
    rightImage = &Child<engine::Image>(*this, "RightImage");
    Hide();
}

// A missing answer picture leaves the image empty, still sized for the answer.
void VaroReSultPanel::ChangeRightImageAndText() {
    const SectionData& section = *UIGameManager::Instance().currentSection;
    rightImage->sprite = engine().resources().LoadSprite(WithoutPng("Texture/Image/answer/" + section.answer_image));
    rightImage->transform().SetSizeDelta({float(section.answer_w), float(section.answer_h)});
    rightTxt->SetText(section.answer);
}

void VaroReSultPanel::OnListBtn() {
    UIGameManager& m = UIGameManager::Instance();
    m.ClosePanel(PanelName::GamePanel);
    m.OpenPanel(PanelName::ChoiceLevelPanel);
    Hide();
}

// "I solved <the question's name> in Pinpoint", with the game's store page. A name written on
// two lines (in two languages) is shared on one, its lines apart by " / ".
void VaroReSultPanel::OnShareBtn() {
    UIGameManager& m = UIGameManager::Instance();
    std::string name = m.currentSection->sectionName;
    for (std::size_t at; (at = name.find('\n')) != std::string::npos;) name.replace(at, 1, " / ");
    std::string line = TableText(labels::kShareSolved);
    if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, name);
    m.ShareText(line);
}

// The progress card where the scene has one.
static ProgressMoments* Moments(UIGameManager& m) {
    return m.panelList.count(PanelName::ProgressCard) ? &m.GetPanel<ProgressMoments>(PanelName::ProgressCard) : nullptr;
}

void VaroReSultPanel::OnNextBtn() {
    UIGameManager& m = UIGameManager::Instance();
    const int caseBefore = m.CurrentJsonId(), stageBefore = m.CurrentStageId();
    // A section counts once, however often it is replayed.
    if (!m.currentSection->isPrefect) {
        m.Record().NoteSolved(m.CurrentQuestion());
        m.currentSection->isPrefect = true;
        auto* counter = m.GetObj(PanelName::ChoiceLevelPanel).GetComponent<SolvedCounterView>();
        if (!counter) throw std::runtime_error("ChoiceLevelPanel has no solved counter");
        counter->RightNum() += 1;
        counter->ChangeRightNum();
    }
    int lastCase = m.stageconfig->stageNum;
    if (m.CurrentSectionId() + 1 > kSectionsPerStage && m.CurrentJsonId() == lastCase &&
        m.CurrentStageId() == m.GetSectionNum(lastCase)) {
        // The very last question: the content is finished and the cursor stays on it.
        m.OpenPanel(PanelName::WaitPanel);
        engine().prefs().SetInt(PersonData::Over, 1);
        m.Save();
        Hide();
        AnalyticsMissionBegin(engine(), std::to_string(m.CurrentStageId()));
        if (auto* moments = Moments(m)) moments->CaseClosed(caseBefore);  // over the end card
        return;
    }
    m.SetCurrentSectionId(m.CurrentSectionId() + 1);  // may roll over to the next stage or case
    m.currentSection->isSectionOpen = true;
    m.OpenPanel(PanelName::QuestionPanel);
    m.Save();
    Hide();
    AnalyticsMissionBegin(engine(), std::to_string(m.CurrentStageId()));
    // A chapter or a case just solved is marked over the next one's intro.
    if (auto* moments = Moments(m)) {
        if (m.CurrentJsonId() != caseBefore) moments->CaseClosed(caseBefore);
        else if (m.CurrentStageId() != stageBefore) moments->StageSolved(caseBefore, stageBefore);
    }
}

static const bool registered = engine::Register<VaroReSultPanel, BasePanel>("VaroReSultPanel")
                                   .Order(order::Panels)
                                   .Method("ChangeRightImageAndText", &VaroReSultPanel::ChangeRightImageAndText)
                                   .Method("OnListBtn", &VaroReSultPanel::OnListBtn)
                                   .Method("OnShareBtn", &VaroReSultPanel::OnShareBtn)
                                   .Method("OnNextBtn", &VaroReSultPanel::OnNextBtn)
                                   .Done();

}  // namespace Varo
