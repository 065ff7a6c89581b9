#pragma once
// The puzzle content as plain records: the level index, one level file per case, its stages
// and their four sections. The field names are the JSON keys of the content files. The marks
// isStageOpen, isSectionOpen and isPrefect are set at run time only and never written back.
//
// Records are shared: the loaded list, the game manager's current records and the screens all
// hold the same objects, so a record stays valid while anyone still refers to it.
#include <array>
#include <memory>
#include <string>
#include <vector>

// One shape of a question's answer area, in picture units (origin at the picture's pivot, y up).
// "circle": centre (x, y) and radius r; "rect": centre (x, y), width w and height h; "polygon":
// its corners in order, [x, y] each.
struct AnswerShape {
    std::string shape;
    int x = 0, y = 0;
    int r = 0;
    int w = 0, h = 0;
    std::vector<std::array<int, 2>> points;
};

struct SectionData {
    int sectionId = 0;
    std::string sectionName;
    std::string question;
    std::string answer;
    std::string hint;
    int answer_x = 0;  // answer point in picture units, origin at the picture's pivot, y up
    int answer_y = 0;
    int answer_w = 0;  // size of the answer picture on the result panel
    int answer_h = 0;
    std::string answer_image;
    // Optional: the shapes that together cover what answers the question. A marker inside any
    // of them is right; without them the 50-unit circle about the answer point judges.
    std::vector<AnswerShape> answer_area;
    bool isHint = false;
    bool isSectionOpen = false;
    bool isPrefect = false;  // solved
};

struct StageData {
    int stageId = 0;
    std::string stageName;
    std::string illust;
    std::vector<std::shared_ptr<SectionData>> section;
    bool isStageOpen = false;
};

// One case.
struct JsonData {
    std::vector<std::shared_ptr<StageData>> stage;
};

// One entry of the level index: where a case's file is and how many stages it has.
struct UseStageData {
    int stageId = 0;
    std::string CnStagePath;  // the reference: every other language's file has its shape
    std::string EnStagePath;
    std::string RuStagePath;
    std::string JaStagePath;  // optional: Japanese reads EnStagePath without it
    int sectionNum = 0;  // stages in the case
};

// The level index.
struct StageConfigData {
    int stageNum = 0;
    std::vector<UseStageData> stage;
};

using JsonDataList = std::vector<std::shared_ptr<JsonData>>;
