/*
 * Moves a place one step through cases of uneven size, passing over those without stages. Two
 * helpers cross stage and case borders and report whether they moved; the section is changed only
 * when they did, which is what keeps a step at either end in place.
 */
#include "author/answer_walk.h"

namespace author {

namespace {

// A missing or null case counts as having no stages.
std::size_t Stages(const JsonDataList& cases, std::size_t c) { return c < cases.size() && cases[c] ? cases[c]->stage.size() : 0; }

std::size_t Sections(const JsonDataList& cases, std::size_t c, std::size_t s) {
    return s < Stages(cases, c) && cases[c]->stage[s] ? cases[c]->stage[s]->section.size() : 0;
}

}  // namespace

Place Walk(const JsonDataList& cases, std::size_t caseCount, Place from, Step step, int direction) {
    Place p = from;
    auto forward = [&] {  // to the next stage, across cases
        if (p.stage + 1 < Stages(cases, p.file)) return ++p.stage, true;
        for (std::size_t n = p.file + 1; n < caseCount; ++n)
            if (Stages(cases, n) > 0) return p.file = n, p.stage = 0, true;
        return false;
    };
    auto backward = [&] {
        if (p.stage > 0) return --p.stage, true;
        // Tests n and then lowers it, so case 0 is still tried and the unsigned index never wraps
        // inside the loop.
        for (std::size_t n = p.file; n-- > 0;)
            if (Stages(cases, n) > 0) return p.file = n, p.stage = Stages(cases, n) - 1, true;
        return false;
    };
    switch (step) {
        case Step::Section:
            if (direction > 0) {
                if (p.section + 1 < Sections(cases, p.file, p.stage)) ++p.section;
                else if (forward()) p.section = 0;
            } else if (p.section > 0) {
                --p.section;
            } else if (backward()) {
                // Going back enters a stage at its last section, or at 0 if it has none.
                std::size_t n = Sections(cases, p.file, p.stage);
                p.section = n ? n - 1 : 0;
            }
            break;
        case Step::Stage:
            if (direction > 0 ? forward() : backward()) p.section = 0;
            break;
        case Step::Case:
            // n is a copy, so p stays put when no case with stages is found.
            for (std::size_t n = p.file; direction > 0 ? n + 1 < caseCount : n > 0;) {
                n = direction > 0 ? n + 1 : n - 1;
                if (Stages(cases, n) > 0) {
                    p = {n, 0, 0};
                    break;
                }
            }
            break;
    }
    return p;
}

}  // namespace author
