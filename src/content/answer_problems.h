#pragma once
// What is wrong with a section's answer numbers on their own: a point off the picture, an
// answer picture without a size, an answer area with a shape of no known kind, without an inside
// or reaching off the picture, one that leaves out the answer point or covers most of the
// picture. The checker lists them; the author mode shows them as the author moves the numbers.
#include <string>
#include <vector>

#include "content/level_records.h"

std::vector<std::string> AnswerProblems(const SectionData& section);
