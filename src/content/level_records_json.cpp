/*
 * Turns the JSON text of a content file into a shared record. ParseRecord parses the text into a
 * tree, checks that its root is an object and passes it to the MapRecord overload chosen by the
 * record type, where each member is paired with its JSON key. One JsonMapper serves the whole pass
 * and gathers the problems it meets, which go to the caller's sink once the mapping is over.
 */
#include "content/level_records_json.h"

#include "content/json_mapper.h"
#include "base/json_file.h"

// The quoted keys are the file format: a member can be renamed freely, but a changed key no longer
// matches the files already written.
void MapRecord(JsonMapper& m, const nlohmann::json& j, AnswerShape& r) {
    m.Field(j, "shape", r.shape);
    m.Field(j, "x", r.x);
    m.Field(j, "y", r.y);
    m.Field(j, "r", r.r);
    m.Field(j, "w", r.w);
    m.Field(j, "h", r.h);
    m.Field(j, "points", r.points);
}

void MapRecord(JsonMapper& m, const nlohmann::json& j, SectionData& r) {
    m.Field(j, "sectionId", r.sectionId);
    m.Field(j, "sectionName", r.sectionName);
    m.Field(j, "question", r.question);
    m.Field(j, "answer", r.answer);
    m.Field(j, "hint", r.hint);
    m.Field(j, "answer_x", r.answer_x);
    m.Field(j, "answer_y", r.answer_y);
    m.Field(j, "answer_w", r.answer_w);
    m.Field(j, "answer_h", r.answer_h);
    m.Field(j, "answer_image", r.answer_image);
    m.Field(j, "answer_area", r.answer_area);
    m.Field(j, "isHint", r.isHint);
    m.Field(j, "isSectionOpen", r.isSectionOpen);
    m.Field(j, "isPrefect", r.isPrefect);
}

void MapRecord(JsonMapper& m, const nlohmann::json& j, StageData& r) {
    m.Field(j, "stageId", r.stageId);
    m.Field(j, "stageName", r.stageName);
    m.Field(j, "illust", r.illust);
    m.Field(j, "section", r.section);
    m.Field(j, "isStageOpen", r.isStageOpen);
}

void MapRecord(JsonMapper& m, const nlohmann::json& j, JsonData& r) { m.Field(j, "stage", r.stage); }

void MapRecord(JsonMapper& m, const nlohmann::json& j, UseStageData& r) {
    m.Field(j, "stageId", r.stageId);
    m.Field(j, "CnStagePath", r.CnStagePath);
    m.Field(j, "EnStagePath", r.EnStagePath);
    m.Field(j, "RuStagePath", r.RuStagePath);
    m.Field(j, "JaStagePath", r.JaStagePath);
    m.Field(j, "sectionNum", r.sectionNum);
}

void MapRecord(JsonMapper& m, const nlohmann::json& j, StageConfigData& r) {
    m.Field(j, "stageNum", r.stageNum);
    m.Field(j, "stage", r.stage);
}

// A null result means broken text or a root that is not an object. Problems the mapper lists while
// filling the record do not make the result null, so a caller that needs flawless data must look
// at the sink too.
template <class R> std::shared_ptr<R> ParseRecord(const std::string& text, const std::string& file, engine::ProblemSink& problems) {
    nlohmann::json tree;
    try {
        tree = engine::ParseJson(text, file);
    } catch (const engine::JsonError& e) {
        problems.Report({e.file, e.place, e.reason});
        return nullptr;
    }
    JsonMapper mapper(file);
    std::shared_ptr<R> record;
    // The root is checked before the record is made, so a text such as "[]" leaves the pointer
    // null but still reaches the loop below that passes the problems on.
    if (mapper.ExpectObject(tree)) {
        record = std::make_shared<R>();
        MapRecord(mapper, tree, *record);
    }
    for (auto& problem : mapper.problems()) problems.Report(problem);
    return record;
}

// The header only declares the template, so each root record type needs its instantiation here, or
// its callers fail to link.
template std::shared_ptr<JsonData> ParseRecord<JsonData>(const std::string&, const std::string&, engine::ProblemSink&);
template std::shared_ptr<StageConfigData> ParseRecord<StageConfigData>(const std::string&, const std::string&, engine::ProblemSink&);
