#pragma once
// What the result panel asks of the progress card (VaroProgressCard, registered as
// ProgressCard): mark the chapter or the case the player has just solved. The card implements
// this next to BasePanel; the result panel reaches it through the registry.
class ProgressMoments {
public:
    virtual ~ProgressMoments() = default;
    virtual void StageSolved(int caseId, int stage) = 0;
    virtual void CaseClosed(int caseId) = 0;
};
