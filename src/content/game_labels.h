#pragma once
// The keys of the language tables that the game's code reads itself, beside the labels laid out
// in the scene (whose texts are their keys). The content check counts them as used.
#include <array>

namespace labels {

// The back key's toast, which the ad bridges hand the activity.
inline constexpr const char* kBackToast = "back_toast";

// The toasts that tell the player once about the save (core/player_notice.cpp).
inline constexpr const char* kSaveNotKept = "save_not_kept";
inline constexpr const char* kSaveFoundAhead = "save_found_ahead";
inline constexpr const char* kSaveSetAside = "save_set_aside";

// The desktop stand-in activity's placeholders (standin/standin_screen.cpp names the same keys):
// the ads, their close buttons and the rewarded video with its countdown, whose "{0}" is the
// seconds left.
inline constexpr const char* kStandinBanner = "standin_banner";
inline constexpr const char* kStandinRect = "standin_rect";
inline constexpr const char* kStandinInterstitial = "standin_interstitial";
inline constexpr const char* kStandinVideo = "standin_video";
inline constexpr const char* kStandinCountdown = "standin_countdown";
inline constexpr const char* kStandinClose = "standin_close";

// Where no ad network serves the game, the question that takes the rewarded video's place, its
// two answers, and the wrong panel's answer button, which then calls the answer what it is.
inline constexpr const char* kAnswerQuestion = "answer_question";
inline constexpr const char* kAnswerYes = "answer_yes";
inline constexpr const char* kAnswerNo = "answer_no";
inline constexpr const char* kWrongAnswer = "wrong_answer";

// Toasts that answer a tap, and the texts handed to sharing ("{0}" is the section's name).
inline constexpr const char* kToastUnlocked = "toast_unlocked";
inline constexpr const char* kToastVideoEarly = "toast_video_early";
inline constexpr const char* kToastShareCopied = "toast_share_copied";
inline constexpr const char* kShareSolved = "share_solved";
inline constexpr const char* kShareGame = "share_game";

// Labels that carry a number or a name: a stage entry's "Chapter {0}", a question entry's
// "Question {0}", the stage intro's title ("{0}" the stage number, "{1}" the same with the
// leading "0" of a case below the tenth: "日记.{1}"), a question's title "{0}. {1}" (its number
// and name, also the log's), and the log's line of an answered question's answer.
inline constexpr const char* kChapterNumber = "chapter_number";
inline constexpr const char* kQuestionNumber = "question_number";
inline constexpr const char* kIntroTitle = "intro_title";
inline constexpr const char* kQuestionTitle = "question_title";
inline constexpr const char* kLogAnswer = "log_answer";

// The cards that mark a chapter solved and a case closed, their figures ("{0}" a count, and
// "{1}" the questions there are), the case's label and the end card's line for each case ("{0}"
// the case's label, then the figures in the same order).
inline constexpr const char* kCardStageTitle = "card_stage_title";
inline constexpr const char* kCardCaseTitle = "card_case_title";
inline constexpr const char* kCardSolved = "card_solved";
inline constexpr const char* kCardFirstTry = "card_first_try";
inline constexpr const char* kCardShown = "card_shown";
inline constexpr const char* kCaseNumber = "case_number";
inline constexpr const char* kEndRecapLine = "end_recap_line";

inline constexpr std::array kAll = {kBackToast,       kSaveNotKept,     kSaveFoundAhead,   kSaveSetAside,    kStandinBanner,
                                    kStandinRect,     kStandinInterstitial, kStandinVideo, kStandinCountdown,
                                    kStandinClose,    kToastUnlocked,   kToastVideoEarly,  kToastShareCopied,
                                    kShareSolved,     kShareGame,       kAnswerQuestion,   kAnswerYes,
                                    kAnswerNo,        kWrongAnswer,     kChapterNumber,    kQuestionNumber,
                                    kIntroTitle,      kQuestionTitle,   kLogAnswer,        kCardStageTitle,
                                    kCardCaseTitle,   kCardSolved,      kCardFirstTry,     kCardShown,
                                    kCaseNumber,      kEndRecapLine};

}  // namespace labels
