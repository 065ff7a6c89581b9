/*
 * Finds the level files of each case, then keeps an author's edits to their answers in three
 * places at once: the loaded section, an undo group, and a map of values to write. Set and SetArea
 * feed all three, and Undo runs the same recording backwards, so the maps hold only what differs
 * from the files. Save turns the maps into edited file texts, writes them together, and empties
 * the maps only once that has worked.
 */
#include "author/answer_edits.h"

#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "author/folder_writes.h"
#include "author/level_number_edit.h"
#include "engine/resources.h"
#include "base/content_limits.h"

namespace author {

namespace {

// Compares the areas in their JSON form, so two that would be written alike count as the same.
bool SameArea(const std::vector<AnswerShape>& a, const std::vector<AnswerShape>& b) { return AreaJson(a) == AreaJson(b); }

constexpr const char* kIndex = "Json/StageNum/StageConfig";
const char* const kPathKeys[] = {"CnStagePath", "EnStagePath", "RuStagePath", "JaStagePath"};

}  // namespace

const char* KeyOf(AnswerField field) {
    switch (field) {
        case AnswerField::X: return "answer_x";
        case AnswerField::Y: return "answer_y";
        case AnswerField::W: return "answer_w";
        case AnswerField::H: return "answer_h";
    }
    return "";
}

int& FieldOf(SectionData& section, AnswerField field) {
    switch (field) {
        case AnswerField::X: return section.answer_x;
        case AnswerField::Y: return section.answer_y;
        case AnswerField::W: return section.answer_w;
        case AnswerField::H: return section.answer_h;
    }
    return section.answer_x;
}

std::vector<CaseFiles> ReadCaseFiles(const std::vector<std::filesystem::path>& roots) {
    engine::Resources resources(roots, nullptr);
    auto text = resources.LoadText(kIndex, platform::limits::kLevelIndex);
    if (!text) return {};
    nlohmann::json index = nlohmann::json::parse(*text, nullptr, false);
    if (!index.is_object() || !index.contains("stage") || !index["stage"].is_array()) return {};
    if (!index.contains("stageNum") || !index["stageNum"].is_number_integer()) return {};
    int count = index["stageNum"].get<int>();
    std::vector<CaseFiles> cases;
    // Both the stated count and the array bound the loop: a stageNum of 5 over 3 entries reads 3.
    for (int i = 0; i < count && i < int(index["stage"].size()); ++i) {
        const nlohmann::json& entry = index["stage"][std::size_t(i)];
        CaseFiles c;
        // The id is the position in the index plus one, not a count of the cases kept: if the
        // second of three entries has no usable path, the ids are 1 and 3.
        c.fileId = i + 1;
        for (const char* key : kPathKeys) {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string()) continue;
            std::string path = entry[key].get<std::string>();
            if (path.empty() || !engine::Resources::IsConfined(path)) continue;
            if (std::find(c.paths.begin(), c.paths.end(), path) == c.paths.end()) c.paths.push_back(path);
        }
        if (!c.paths.empty()) cases.push_back(std::move(c));
    }
    return cases;
}

AnswerEdits::AnswerEdits(std::vector<std::filesystem::path> roots, std::vector<CaseFiles> cases)
    : roots_(std::move(roots)), cases_(std::move(cases)) {}

void AnswerEdits::Begin() {
    // Groups nest, and only the outermost Begin opens an undo entry. Set and SetArea call it too,
    // so inside an author's group their steps land in that one.
    if (open_++ == 0) undo_.emplace_back();
}

void AnswerEdits::End() {
    // A group in which nothing changed is dropped, or an Undo would be spent on nothing. An End
    // without a Begin does nothing.
    if (open_ > 0 && --open_ == 0 && undo_.back().empty()) undo_.pop_back();
}

void AnswerEdits::Set(int fileId, const StageData& stage, SectionData& section, AnswerField field, int value) {
    int& number = FieldOf(section, field);
    if (number == value) return;
    Begin();
    // The step keeps a pointer to the section, so the loaded records must stay in place for as
    // long as it can be undone.
    undo_.back().push_back({fileId, stage.stageId, section.sectionId, &section, field, number, value});
    Record(fileId, stage.stageId, section.sectionId, field, number, value);
    number = value;
    End();
}

void AnswerEdits::Record(int fileId, int stageId, int sectionId, AnswerField field, int before, int value) {
    auto key = std::make_tuple(fileId, stageId, sectionId, field);
    // try_emplace keeps the first number seen. Going from 10 to 20 and then 30 leaves 10 here and
    // 30 pending; going back to 10 removes both entries.
    auto [at, first] = saved_.try_emplace(key, before);
    // Back at the number the file holds: nothing to write.
    if (at->second == value) {
        saved_.erase(at);
        pending_.erase(key);
    } else {
        pending_[key] = value;
    }
}

void AnswerEdits::SetArea(int fileId, const StageData& stage, SectionData& section, std::vector<AnswerShape> area) {
    if (SameArea(section.answer_area, area)) return;
    Begin();
    // The old area is copied into the step and recorded before the section's is replaced. The
    // field and the two zeros are only fillers in an area step.
    Step step{fileId, stage.stageId, section.sectionId, &section, AnswerField::X, 0, 0, true, section.answer_area, area};
    RecordArea(fileId, stage.stageId, section.sectionId, section.answer_area, area);
    section.answer_area = std::move(area);
    undo_.back().push_back(std::move(step));
    End();
}

void AnswerEdits::RecordArea(int fileId, int stageId, int sectionId, const std::vector<AnswerShape>& before,
                             const std::vector<AnswerShape>& value) {
    auto key = std::make_tuple(fileId, stageId, sectionId);
    auto [at, first] = savedAreas_.try_emplace(key, before);
    if (SameArea(at->second, value)) {
        savedAreas_.erase(at);
        pendingAreas_.erase(key);
    } else {
        pendingAreas_[key] = value;
    }
}

bool AnswerEdits::Undo() {
    // An open group is still being filled, so it cannot be undone yet.
    if (open_ > 0 || undo_.empty()) return false;
    auto steps = std::move(undo_.back());
    undo_.pop_back();
    // Steps go back newest first: a number set from 1 to 2 and then 3 in one group returns to 2,
    // then 1.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (it->area) {
            it->section->answer_area = it->areaBefore;
            RecordArea(it->fileId, it->stageId, it->sectionId, it->areaAfter, it->areaBefore);
            continue;
        }
        FieldOf(*it->section, it->field) = it->before;
        // Before and after trade places, so the undone value is itself weighed against the file's
        // and may become pending or stop being so.
        Record(it->fileId, it->stageId, it->sectionId, it->field, it->after, it->before);
    }
    return true;
}

SaveResult AnswerEdits::Save() {
    SaveResult result;
    if (!dirty()) {
        result.message = "nothing to save";
        return result;
    }
    // The texts are read afresh from disk at each save, and the edits are applied to those.
    engine::Resources resources(roots_, nullptr);
    std::vector<FileWrite> writes;
    std::set<std::filesystem::path> seen;
    for (const CaseFiles& c : cases_) {
        std::vector<NumberChange> changes;
        for (auto& [key, value] : pending_)
            if (std::get<0>(key) == c.fileId) changes.push_back({std::get<1>(key), std::get<2>(key), KeyOf(std::get<3>(key)), value});
        std::vector<AreaChange> areas;
        for (auto& [key, area] : pendingAreas_)
            if (std::get<0>(key) == c.fileId) areas.push_back({std::get<1>(key), std::get<2>(key), area});
        if (changes.empty() && areas.empty()) continue;
        for (const std::string& path : c.paths) {
            std::filesystem::path folder;
            std::filesystem::path file = resources.Locate(path, {".txt", ".json", "", ".bytes"}, &folder);
            if (file.empty()) {
                // The case's first path must exist; a later one may be missing.
                if (path == c.paths.front()) {
                    result.message = "cannot save: there is no level file \"" + path + "\"";
                    return result;
                }
                continue;  // a language without a copy of its own reads the first
            }
            // A file of the shipped data is saved as a copy in the author's folder.
            const std::filesystem::path target = (std::filesystem::path("Resources") / file.lexically_relative(folder)).lexically_normal();
            if (!seen.insert(target).second) continue;
            auto text = resources.ReadFile(file, platform::limits::kLevelFile);
            if (!text) {
                result.message = "cannot save: cannot read " + file.string();
                return result;
            }
            try {
                // Areas are edited into the text that already has the new numbers, so both reach
                // the file in one write. An EditError from either ends the save before a file is
                // written.
                std::string edited = changes.empty() ? *text : EditNumbers(*text, path, changes);
                if (!areas.empty()) edited = EditAreas(edited, path, areas);
                writes.push_back({target, std::move(edited)});
            } catch (const EditError& e) {
                result.message = std::string("cannot save: ") + e.what();
                return result;
            }
        }
    }
    // All the files or none: the languages never fall out of step.
    if (WriteOutcome outcome = WriteAllOrNone(roots_.front(), writes); !outcome.written) {
        result.message = outcome.message;
        return result;
    }
    // Reached only after a successful write; a failed save leaves the maps as they were, so it can
    // be tried again. The undo list stays. With the saved maps empty, the next edit takes its old
    // value as the file's: after saving 30, an undo to 20 makes 20 pending.
    for (const FileWrite& w : writes) result.files.push_back(roots_.front() / w.relative);
    pending_.clear();
    saved_.clear();
    pendingAreas_.clear();
    savedAreas_.clear();
    result.saved = true;
    result.message = "saved " + std::to_string(result.files.size()) + (result.files.size() == 1 ? " file" : " files");
    return result;
}

}  // namespace author
