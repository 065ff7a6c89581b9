#pragma once
// `pinpoint validate DIR`: checks a content folder laid over the shipped data and prints every
// problem; 0 when clean, 1 when not, 2 when DIR is no folder.
#include "app/loop/command_line.h"

namespace check {
int RunValidate(const app::CommandLine& options);
}  // namespace check
