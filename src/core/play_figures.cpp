/*
 * Solved marks on the section records give the solved and total counts, and the play record gives
 * how questions were solved. StageFigures joins the two for one stage, CaseFigures sums that over
 * the stages, and FiguresText turns either result into label lines.
 */
#include "core/play_figures.h"

#include "content/game_labels.h"
#include "core/player_notices.h"
#include "core/ui_game_manager.h"

PlayFigures StageFigures(UIGameManager& m, int caseId, int stage) {
    PlayFigures f;
    for (const auto& section : m.GetStage(stage, caseId)->section) f.solved += section->isPrefect;
    f.questions = int(m.GetStage(stage, caseId)->section.size());
    const PlayRecord::Figures ways = m.Record().Of(caseId, stage);
    // Only solves with a recorded way count here, and those after a miss fall under neither
    // figure, so the two can add up to less than solved.
    f.firstTry = ways.firstTry;
    f.answerShown = ways.answerShown;
    return f;
}

PlayFigures CaseFigures(UIGameManager& m, int caseId) {
    PlayFigures f;
    const int stages = m.GetSectionNum(caseId);
    for (int stage = 1; stage <= stages; ++stage) {
        const PlayFigures s = StageFigures(m, caseId, stage);
        f.solved += s.solved;
        f.questions += s.questions;
        f.firstTry += s.firstTry;
        f.answerShown += s.answerShown;
    }
    return f;
}

std::string FiguresText(const PlayFigures& f) {
    return TableText(labels::kCardSolved, {std::to_string(f.solved), std::to_string(f.questions)}) + "\n" +
           TableText(labels::kCardFirstTry, {std::to_string(f.firstTry)}) + "\n" +
           TableText(labels::kCardShown, {std::to_string(f.answerShown)});
}

std::string CaseLabel(int caseId) { return TableText(labels::kCaseNumber, {std::to_string(caseId)}); }
