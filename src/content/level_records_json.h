#pragma once
// How the level index and the level files map onto their records.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/problem.h"
#include "content/level_records.h"

class JsonMapper;

void MapRecord(JsonMapper& m, const nlohmann::json& j, AnswerShape& r);
void MapRecord(JsonMapper& m, const nlohmann::json& j, SectionData& r);
void MapRecord(JsonMapper& m, const nlohmann::json& j, StageData& r);
void MapRecord(JsonMapper& m, const nlohmann::json& j, JsonData& r);
void MapRecord(JsonMapper& m, const nlohmann::json& j, UseStageData& r);
void MapRecord(JsonMapper& m, const nlohmann::json& j, StageConfigData& r);

// The record in a content file's text; nullptr when the text is not a JSON object. Every
// problem goes to `problems`, naming `file` and the place (the line and column of broken JSON,
// the pointer of a value of the wrong kind).
template <class R>
std::shared_ptr<R> ParseRecord(const std::string& text, const std::string& file, engine::ProblemSink& problems = engine::LogProblems());
