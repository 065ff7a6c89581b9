#pragma once
// What the player did in a chapter or a case, as the cards that mark them solved and the end
// card's recap tell it: questions solved of the questions there are, how many at the first try,
// how many with the answer shown (content/game_labels.h has the labels).
#include <string>

class UIGameManager;

struct PlayFigures {
    int solved = 0, questions = 0, firstTry = 0, answerShown = 0;
};

PlayFigures StageFigures(UIGameManager& m, int caseId, int stage);
// Every stage the game plays of the case.
PlayFigures CaseFigures(UIGameManager& m, int caseId);
// The figures as the cards write them, one line each.
std::string FiguresText(const PlayFigures& f);
// "Case 2", "案件2".
std::string CaseLabel(int caseId);
