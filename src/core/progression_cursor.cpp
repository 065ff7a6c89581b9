// The cursor over case, stage and section, its rollovers and the unlocking rules.
#include <algorithm>
#include <stdexcept>

#include "core/person_data.h"
#include "core/screen_views.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"

namespace {
// Passing this count moves play to the next stage, and ExistingPositionUpTo uses it as the last
// section of a stage.
constexpr int kSectionsPerStage = 4;
}

std::shared_ptr<JsonData> UIGameManager::GetJsonInfo(int jsonId) {
    // An id past the end yields an empty record rather than null, so lookups can go on: with 3
    // files, id 3 reads index 2 and id 4 gets the empty one.
    if (jsonId > int(jsonDataList.size())) return std::make_shared<JsonData>();
    if (jsonId < 1) throw std::out_of_range("GetJsonInfo: file id " + std::to_string(jsonId) + " is below 1");
    return jsonDataList[std::size_t(jsonId - 1)];
}

// For an unknown id the record belongs to no file, so marks set on it do not reach the content.
std::shared_ptr<StageData> UIGameManager::GetStage(int stageId, int jsonId) {
    auto file = GetJsonInfo(jsonId);  // held: it may be a new empty record
    for (auto& stage : file->stage)
        if (stage->stageId == stageId) return stage;
    return std::make_shared<StageData>();
}

std::shared_ptr<SectionData> UIGameManager::GetSection(int sectionId, int stageId, int jsonId) {
    auto stage = GetStage(stageId, jsonId);
    for (auto& section : stage->section)
        if (section->sectionId == sectionId) return section;
    return std::make_shared<SectionData>();
}

int UIGameManager::GetSectionNum(int stageId) {
    const auto& entries = stageconfig->stage;
    if (stageId < 1 || stageId > int(entries.size()))
        throw std::out_of_range("GetSectionNum: file id " + std::to_string(stageId) + " is outside the level index of " +
                                std::to_string(entries.size()) + " entries");
    return entries[std::size_t(stageId - 1)].sectionNum;
}

void UIGameManager::UpdateJson() { currentJson = GetJsonInfo(currentJsonId); }

void UIGameManager::UpdateStage() {
    // Fetched before the panel is refreshed, because ChangeImage shows the current stage.
    currentStage = GetStage(currentStageId, currentJsonId);
    GetPanel<GameScreenView>(PanelName::GamePanel).ChangeImage();
}

void UIGameManager::UpdateSection() {
    currentSection = GetSection(currentSectionId, currentStageId, currentJsonId);
    GetPanel<QuestionView>(PanelName::QuestionPanel).ChangeInfo();
    GetPanel<HintView>(PanelName::HintPanel).ChanegeHintInfo();
    GetPanel<SolveView>(PanelName::SolvePanel).ChangeRightImageAndText();
}

// Moves only the case: the stage and section cursor keep their old values until their own setters
// run.
void UIGameManager::SetCurrentJsonId(int value) {
    if (value < 2) value = 1;
    currentJsonId = value;
    currentJson = GetJsonInfo(value);
    if (currentJsonId > maxJsonId) {
        maxJsonId = currentJsonId;
        maxStageId = 1;
    }
}

void UIGameManager::SetCurrentStageId(int value) {
    // The case must already be set, since a case id of 0 makes GetSectionNum throw.
    int stages = GetSectionNum(currentJsonId);
    if (value < 2) value = 1;
    // In a case of 5 stages, value 6 selects stage 1 of the next case.
    if (value > stages) {  // past the last stage of the case: the next case
        if (currentJsonId == 1) ++maxSectionId;
        SetCurrentJsonId(currentJsonId + 1);
        StageIntro().ChangeStageStartImage();
        value = 1;
    }
    currentStageId = value;
    UpdateStage();
    // The case check keeps a replay from raising the maximum: with the furthest position at case
    // 4, stage 2, entering stage 3 of case 1 changes nothing.
    if (currentStageId > maxStageId && currentJsonId == maxJsonId) {
        maxStageId = currentStageId;
        maxSectionId = 1;
    }
}

void UIGameManager::SetCurrentSectionId(int value) {
    if (value < 2) value = 1;
    // Value 5 in stage 2 leads to section 1 of stage 3, or of the next case when stage 2 was the
    // last.
    if (value > kSectionsPerStage) {  // past the last section of the stage: the next stage
        SetCurrentStageId(currentStageId + 1);
        currentStage->isStageOpen = true;
        // After the last case the lookups return empty records, and front() on an empty vector
        // would be undefined.
        if (currentStage->section.empty())
            throw std::out_of_range("stage " + std::to_string(currentStageId) + " of case " + std::to_string(currentJsonId) +
                                    " has no sections");
        currentStage->section.front()->isSectionOpen = true;
        StageIntro().ChangeAllText();
        OpenPanel(PanelName::StageStrart);
        value = 1;
    }
    // Set before UpdateSection, which finds the record by this id and then refreshes the three
    // panels.
    currentSectionId = value;
    UpdateSection();
    // Only the stage ids are compared, not the cases.
    if (currentSectionId > maxSectionId && currentStageId == maxStageId) maxSectionId = currentSectionId;
}

std::optional<Position> UIGameManager::ExistingPositionUpTo(Position saved) {
    // Play needs both the loaded file and its index entry, so the shorter list sets the limit.
    const int cases = std::min(int(jsonDataList.size()), int(stageconfig->stage.size()));
    if (cases < 1) return std::nullopt;
    Position clamped{std::max(saved.jsonId, 1), std::max(saved.stageId, 1), saved.sectionId};
    // The clamped copy serves only this test. A fresh save of 0, 0, 0 passes as case 1, stage 1
    // and is returned unchanged, so the caller does not take it for a position beyond the content.
    // The case is compared first because GetSectionNum throws outside the index.
    if (clamped.jsonId <= cases && clamped.stageId <= GetSectionNum(clamped.jsonId)) return saved;
    // The last question of the furthest stage there is before the saved position.
    for (int f = std::min(clamped.jsonId, cases); f >= 1; --f) {
        int stages = GetSectionNum(f);
        // Cases without stages are passed over. With 3 cases, the last having 5 stages, a saved
        // case 7 becomes case 3, stage 5, section 4.
        if (stages >= 1) return Position{f, stages, kSectionsPerStage};
    }
    return std::nullopt;
}

// Only sets marks and never clears them, so it can run again when the maxima rise. With the
// furthest position at case 2, stage 3, section 2, all of case 1 and stages 1 and 2 of case 2 are
// solved; in stage 3, section 1 is solved and section 2 is only open, unless the game is over.
void UIGameManager::OpenLevel() {
    bool over = SavedProgress::HoldsNumber(engine().prefs().All(), PersonData::Over);  // text there reads as absent
    for (int f = 1; f <= int(jsonDataList.size()) && f <= maxJsonId; ++f) {
        for (auto& stage : jsonDataList[std::size_t(f - 1)]->stage) {
            if (f < maxJsonId || stage->stageId < maxStageId) {
                stage->isStageOpen = true;
                for (auto& section : stage->section) section->isSectionOpen = section->isPrefect = true;
            } else if (stage->stageId == maxStageId) {
                stage->isStageOpen = true;
                for (auto& section : stage->section) {
                    // Stopping here relies on the sections being listed by ascending id.
                    if (section->sectionId > maxSectionId) break;
                    section->isSectionOpen = true;
                    // The furthest section counts as solved once the whole game was finished.
                    if (section->sectionId < maxSectionId || over) section->isPrefect = true;
                }
            }
        }
    }
    if (jsonDataList.empty()) return;
    for (auto& stage : jsonDataList.front()->stage) {
        // These stages are opened without being marked solved, whatever the progress; the break
        // again relies on ascending ids.
        if (stage->stageId > Openlevel) break;
        stage->isStageOpen = true;
        for (auto& section : stage->section) section->isSectionOpen = true;
    }
}

// Leaves the solved marks and the maxima alone, so saved progress does not change.
void UIGameManager::Open() {
    for (auto& file : jsonDataList)
        for (auto& stage : file->stage) {
            stage->isStageOpen = true;
            for (auto& section : stage->section) section->isSectionOpen = true;
        }
}

void UIGameManager::OpenAnswer() {
    // The request is used up below, so a second call does nothing until openAnswer is set again.
    if (!openAnswer) return;
    ClosePanel(PanelName::HintPanel);
    OpenPanel(PanelName::SolvePanel);
    openAnswer = false;
}
