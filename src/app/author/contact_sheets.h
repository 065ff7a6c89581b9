#pragma once
// `pinpoint author DIR --check`: for every case a folder of contact sheets, one PNG a stage
// showing its picture with the numbered circles of its answers, for a review; and a warning
// for every two circles of a stage closer than the judge's radius.
#include "app/author/author_session.h"
#include "app/loop/command_line.h"

namespace app {
// 0 when every sheet was written (overlaps are warnings), 1 when one could not be, 2 when the
// folder has no cases.
int WriteContactSheets(const CommandLine& options, const ContentChecker& check);
}  // namespace app
