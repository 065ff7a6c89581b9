#pragma once
// Changes the answer numbers of a level file in its text: every byte but the changed number
// tokens stays as the author wrote it (key order, spacing, line ends, escapes), so a file kept
// by hand reads as a one-line diff after an answer moved.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/level_records.h"

namespace author {

class EditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One number of one section, found by the stage's and the section's ids as the game finds them.
struct NumberChange {
    int stageId = 0;
    int sectionId = 0;
    std::string key;  // "answer_x", "answer_y", "answer_w" or "answer_h"
    int value = 0;
};

// The text with the changes made. Throws EditError("file: line L, column C: ...") for a text
// that does not parse, and EditError("file: /stage/0/section/2/answer_x: ...") for a number
// that is not there to change.
std::string EditNumbers(const std::string& text, const std::string& file, const std::vector<NumberChange>& changes);

// A section's answer area as a level file writes it, on one line:
// [{"shape": "circle", "x": 1, "y": 2, "r": 30}, {"shape": "polygon", "points": [[1, 2], ...]}].
std::string AreaJson(const std::vector<AnswerShape>& area);

// A section's new answer area: its "answer_area" value is replaced, or the key added after the
// section's last member when it has none. Every other byte stays.
struct AreaChange {
    int stageId = 0;
    int sectionId = 0;
    std::vector<AnswerShape> area;
};

// The text with the areas changed; errors as EditNumbers's.
std::string EditAreas(const std::string& text, const std::string& file, const std::vector<AreaChange>& changes);

}  // namespace author
