#pragma once
// Level content for tests: a level index over generated case files "Json/Case/Case<N>".
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "support/content_folder.h"

namespace testing_support {

// One case file per entry of `stagesPerCase` (case ids from 1), made by `caseJson(id, stages)`,
// and the index listing them in order.
void WriteLevelIndex(ContentFolder& folder, const std::vector<int>& stagesPerCase,
                     const std::function<nlohmann::json(int caseId, int stages)>& caseJson);

}  // namespace testing_support
