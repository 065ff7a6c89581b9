#pragma once
// What the game manager asks of the screens it refreshes. The screens implement these next to
// BasePanel; the manager reaches them through the registry (GetPanel<T>, GetObj), so a panel
// registered under the name but of another class fails with the registry's cast error.

// GamePanel (VaroGamePanel): loads the current stage's illustration.
class GameScreenView {
public:
    virtual ~GameScreenView() = default;
    virtual void ChangeImage() = 0;
};

// QuestionPanel (VaroQuestionPanel): shows the current question.
class QuestionView {
public:
    virtual ~QuestionView() = default;
    virtual void ChangeInfo() = 0;
};

// HintPanel (VaroTipPanel): shows the current hint.
class HintView {
public:
    virtual ~HintView() = default;
    virtual void ChanegeHintInfo() = 0;
};

// SolvePanel (VaroReSultPanel): shows the current answer picture and text.
class SolveView {
public:
    virtual ~SolveView() = default;
    virtual void ChangeRightImageAndText() = 0;
};

// A component on the StageStrart object (VaroZhangJieStrart): the stage intro.
class StageIntroView {
public:
    virtual ~StageIntroView() = default;
    virtual void ChangeStageStartImage() = 0;  // the current case's picture
    virtual void ChangeAllText() = 0;          // the current stage's title and name
};
