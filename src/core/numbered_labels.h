#pragma once
// The labels that carry a number or a name, each from the player's language table
// (content/game_labels.h has the keys): one name for the chapter and the question unit on every
// screen, in each language.
#include <string>

// A stage entry's title: "Chapter 2", "第2章".
std::string ChapterLabel(int stage);
// A question entry's title: "Question 3", "问题3".
std::string QuestionLabel(int section);
// A question's number and name, on the question panel and in the log: "1. The Broken Window".
std::string QuestionTitle(int section, const std::string& name);
// The stage intro's title. The Chinese table writes it "日记.01": the stage number with a
// leading "0" while the case is one of the first nine.
std::string IntroTitle(int stage, int caseId);
// The log's line under an answered question: "Answer: ...", "（...）".
std::string LogAnswer(const std::string& answer);
