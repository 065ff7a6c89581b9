#pragma once
// What is wrong with a section's answer numbers on their own: a point off the picture, an
// answer picture without a size. The checker lists them; the author mode shows them as the
// author moves the numbers.
#include <string>
#include <vector>

#include "content/level_records.h"

std::vector<std::string> AnswerProblems(const SectionData& section);
