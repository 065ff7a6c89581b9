#pragma once
#include "app/loop/command_line.h"

namespace app {
// Checks a content folder and reports every problem; 0 when clean, 1 when not.
int RunValidate(const CommandLine& options);
}  // namespace app
