#pragma once
// The author's way through the content: a place is a case, a stage and a section by their
// positions in the loaded records; steps go to the next or previous section (on into the next
// stage and case), the first section of the next or previous stage, or of the next or previous
// case. A step past either end stays where it is.
#include <cstddef>

#include "content/level_records.h"

namespace author {

struct Place {
    std::size_t file = 0, stage = 0, section = 0;
    bool operator==(const Place&) const = default;
};

enum class Step { Section, Stage, Case };

Place Walk(const JsonDataList& cases, std::size_t caseCount, Place from, Step step, int direction);

}  // namespace author
