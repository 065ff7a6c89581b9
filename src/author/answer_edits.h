#pragma once
// The answer numbers an author changes: each change goes straight into the loaded records (so
// a preview judges against the new spot), is kept for an undo, and waits for a save, which
// writes the changed numbers into the level file and its per-language copies in the author's
// folder and nothing else.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/level_records.h"

namespace author {

enum class AnswerField { X, Y, W, H };
const char* KeyOf(AnswerField field);  // "answer_x" ...
int& FieldOf(SectionData& section, AnswerField field);

// One case of the level index: its level file and the copies the index names for the languages
// (CnStagePath, EnStagePath, RuStagePath, JaStagePath), each resource path once.
struct CaseFiles {
    int fileId = 0;
    std::vector<std::string> paths;  // CnStagePath first
};

// Reads the level index through the content folders; no cases when it is missing or broken
// (the checker's problems say why).
std::vector<CaseFiles> ReadCaseFiles(const std::vector<std::filesystem::path>& roots);

struct SaveResult {
    bool saved = false;
    std::string message;                       // what was written, or why nothing was
    std::vector<std::filesystem::path> files;  // written
};

class AnswerEdits {
public:
    // `roots`: the author's folder first, then the shipped data. Saved files go below the first.
    AnswerEdits(std::vector<std::filesystem::path> roots, std::vector<CaseFiles> cases);

    // Sets one number of a section of a case; a change to the same value is none.
    void Set(int fileId, const StageData& stage, SectionData& section, AnswerField field, int value);
    // Sets a section's answer area (its shapes, all of them); the same area is no change.
    void SetArea(int fileId, const StageData& stage, SectionData& section, std::vector<AnswerShape> area);
    // Several numbers as one change, undone together (a point's x and y).
    void Begin();
    void End();
    // Takes back the last change; false when there is none.
    bool Undo();
    bool dirty() const { return !pending_.empty() || !pendingAreas_.empty(); }
    std::size_t undoDepth() const { return undo_.size(); }

    // Writes every changed number; nothing at all when any file to write does not parse.
    SaveResult Save();

private:
    struct Step {
        int fileId;
        int stageId, sectionId;
        SectionData* section;
        AnswerField field;
        int before, after;
        bool area = false;  // an area step: the areas below, not the numbers
        std::vector<AnswerShape> areaBefore, areaAfter;
    };
    void Record(int fileId, int stageId, int sectionId, AnswerField field, int before, int value);
    void RecordArea(int fileId, int stageId, int sectionId, const std::vector<AnswerShape>& before, const std::vector<AnswerShape>& value);

    std::vector<std::filesystem::path> roots_;
    std::vector<CaseFiles> cases_;
    std::vector<std::vector<Step>> undo_;
    int open_ = 0;
    // What to write: (file id, stage id, section id, field) -> value.
    std::map<std::tuple<int, int, int, AnswerField>, int> pending_;
    std::map<std::tuple<int, int, int, AnswerField>, int> saved_;  // what the files hold of those
    // The areas to write and what the files hold of them: (file id, stage id, section id) -> shapes.
    std::map<std::tuple<int, int, int>, std::vector<AnswerShape>> pendingAreas_, savedAreas_;
};

}  // namespace author
