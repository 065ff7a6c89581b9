/*
 * Builds each numbered label by passing a table key and its texts to TableText, with the texts in
 * the order of the places they fill.
 */
#include "core/numbered_labels.h"

#include "content/game_labels.h"
#include "core/player_notices.h"

std::string ChapterLabel(int stage) { return TableText(labels::kChapterNumber, {std::to_string(stage)}); }

std::string QuestionLabel(int section) { return TableText(labels::kQuestionNumber, {std::to_string(section)}); }

std::string QuestionTitle(int section, const std::string& name) {
    return TableText(labels::kQuestionTitle, {std::to_string(section), name});
}

std::string IntroTitle(int stage, int caseId) {
    // The leading "0" follows the case's file id, not the stage number shown.
    const std::string number = std::to_string(stage);
    // Both forms are passed and the table's wording picks one. For case 3, stage 2 gives "02" and
    // stage 12 gives "012"; for case 10, stage 2 stays "2".
    return TableText(labels::kIntroTitle, {number, (caseId < 10 ? "0" : "") + number});
}

std::string LogAnswer(const std::string& answer) { return TableText(labels::kLogAnswer, {answer}); }
