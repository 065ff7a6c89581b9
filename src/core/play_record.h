#pragma once
// How each question was solved, for the moments that mark a chapter or a case solved and the
// end card's recap: at the first try, after a wrong answer, or with the answer shown (through the
// rewarded video, or after the confirmation where no ad network serves the game). The record is
// kept in the settings store under its own key, so the figures survive a restart; a question
// solved before it was kept counts as solved without a way.
#include <map>
#include <string>
#include <tuple>

namespace platform {
class SettingsStore;
}

class PlayRecord {
public:
    static constexpr const char* kKey = "MIRTEK04Record";

    enum class Way : char { FirstTry = 'f', AfterAMiss = 'r', AnswerShown = 'v' };
    struct Figures {
        int firstTry = 0, answerShown = 0;
    };
    using Question = std::tuple<int, int, int>;  // case (file id), stage, section

    explicit PlayRecord(platform::SettingsStore& store);

    // What happens to the question in play: a wrong answer, the answer shown. Both count until
    // the question is solved.
    void NoteMiss(const Question& q);
    void NoteAnswerShown(const Question& q);
    // The question's first solve: its way is kept (and written to the store).
    void NoteSolved(const Question& q);

    // Of the questions of a stage (or a whole case, stage 0) solved with a known way.
    Figures Of(int caseId, int stage = 0) const;

private:
    void Write() const;

    platform::SettingsStore& store_;
    std::map<Question, Way> solved_;
    Question pending_{0, 0, 0};
    bool missed_ = false, shown_ = false;
};
