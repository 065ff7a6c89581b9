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

inline constexpr std::array kAll = {kBackToast,       kSaveNotKept,     kSaveFoundAhead,   kStandinBanner,
                                    kStandinRect,     kStandinInterstitial, kStandinVideo, kStandinCountdown,
                                    kStandinClose,    kToastUnlocked,   kToastVideoEarly,  kToastShareCopied,
                                    kShareSolved,     kShareGame,       kAnswerQuestion,   kAnswerYes,
                                    kAnswerNo,        kWrongAnswer};

}  // namespace labels
