/*
 * Writes one generated JSON file per case, then a stage index that points to them in the same
 * order.
 */
#include "support/level_fixture.h"

namespace testing_support {

void WriteLevelIndex(ContentFolder& folder, const std::vector<int>& stagesPerCase,
                     const std::function<nlohmann::json(int caseId, int stages)>& caseJson) {
    nlohmann::json entries = nlohmann::json::array();
    for (std::size_t i = 0; i < stagesPerCase.size(); ++i) {
        int id = int(i) + 1;
        // The index holds this path without "Resources/" and ".json"; for {3, 5} the second entry
        // has id 2, path Json/Case/Case2 and sectionNum 5.
        std::string path = "Json/Case/Case" + std::to_string(id);
        entries.push_back({{"stageId", id}, {"CnStagePath", path}, {"sectionNum", stagesPerCase[i]}});
        folder.Write("Resources/" + path + ".json", caseJson(id, stagesPerCase[i]).dump());
    }
    nlohmann::json index = {{"stageNum", int(stagesPerCase.size())}, {"stage", entries}};
    folder.Write("Resources/Json/StageNum/StageConfig.json", index.dump());
}

}  // namespace testing_support
