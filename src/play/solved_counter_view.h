#pragma once
// What the result panel asks of the stage select (VaroXuanGuanPanel, on the ChoiceLevelPanel
// object): its solved counter, raised by one on the first solve of a section. The stage select
// implements this next to BasePanel; the result panel reaches it through GetObj.
class SolvedCounterView {
public:
    virtual ~SolvedCounterView() = default;
    virtual int& RightNum() = 0;        // the stage select's rightNum
    virtual void ChangeRightNum() = 0;  // shows rightNum
};
