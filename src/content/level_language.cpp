/*
 * Picks the level file and picture ending for a language table, and compares a translated level
 * file with the Chinese one. LevelDifferences pairs stages by id wherever they stand, then
 * CompareSections pairs the sections of two such stages by position. Each mismatch becomes a
 * LevelProblem placed in the translated file; names, questions and answers are not compared.
 */
#include "content/level_language.h"

#include <algorithm>
#include <map>

// Table names are matched whole, so "English.txt" would get the Chinese path. The key returned is
// the field really read: EnStagePath when Japanese falls back. An empty Russian or English path is
// returned as it is.
LevelPath LevelPathFor(const UseStageData& entry, const std::string& table) {
    if (table == "English") return {"EnStagePath", entry.EnStagePath};
    if (table == "Russian.txt") return {"RuStagePath", entry.RuStagePath};
    if (table == "Japanese.txt") {
        if (!entry.JaStagePath.empty()) return {"JaStagePath", entry.JaStagePath};
        return {"EnStagePath", entry.EnStagePath};
    }
    return {"CnStagePath", entry.CnStagePath};
}

std::string PictureEnding(const std::string& table) {
    if (table == "English") return "_En";
    if (table == "Japanese.txt") return "_Ja";
    if (table == "Russian.txt") return "_Ru";
    return "";
}

namespace {

// Shapes are compared in order and in every field, so the same shapes listed in another order
// count as different. Passing both end iterators makes lists of unequal length differ without
// reading past the shorter one.
bool SameArea(const std::vector<AnswerShape>& a, const std::vector<AnswerShape>& b) {
    auto same = [](const AnswerShape& p, const AnswerShape& q) {
        return p.shape == q.shape && p.x == q.x && p.y == q.y && p.r == q.r && p.w == q.w && p.h == q.h && p.points == q.points;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

void CompareSections(const StageData& ref, const StageData& tr, const std::string& at, std::vector<LevelProblem>& out) {
    auto add = [&](std::string place, std::string message) { out.push_back({std::move(place), std::move(message)}); };
    const std::string stage = "stage " + std::to_string(ref.stageId);
    if (tr.section.size() != ref.section.size())
        add(at + "/section", stage + " has " + std::to_string(tr.section.size()) + " sections, the Chinese file " +
                                 std::to_string(ref.section.size()));
    // Only positions that both files have are compared; surplus sections show up in the count
    // reported above.
    for (std::size_t q = 0; q < std::min(ref.section.size(), tr.section.size()); ++q) {
        const SectionData& r = *ref.section[q];
        const SectionData& t = *tr.section[q];
        const std::string sp = at + "/section/" + std::to_string(q);
        if (t.sectionId != r.sectionId) {
            add(sp + "/sectionId", stage + ": section " + std::to_string(q + 1) + " has id " + std::to_string(t.sectionId) +
                                       ", the Chinese file " + std::to_string(r.sectionId));
            // With different ids these are two different questions, so comparing their points and
            // sizes would only add misleading lines. Ids 1, 3, 2 against 1, 2, 3 give two id
            // problems and nothing more.
            continue;
        }
        const std::string section = stage + " section " + std::to_string(r.sectionId);
        auto pair = [](int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; };
        if (t.answer_x != r.answer_x || t.answer_y != r.answer_y)
            add(sp, section + ": answer point " + pair(t.answer_x, t.answer_y) + ", the Chinese file " + pair(r.answer_x, r.answer_y));
        if (t.answer_w != r.answer_w || t.answer_h != r.answer_h)
            add(sp, section + ": answer size " + pair(t.answer_w, t.answer_h) + ", the Chinese file " + pair(r.answer_w, r.answer_h));
        if (!SameArea(t.answer_area, r.answer_area))
            add(sp + "/answer_area", section + ": answer area differs from the Chinese file's");
    }
}

}  // namespace

// The stage and section pointers in both files must not be null; JsonMapper creates a record for
// each element it keeps.
std::vector<LevelProblem> LevelDifferences(const JsonData& reference, const JsonData& translated) {
    std::vector<LevelProblem> out;
    if (translated.stage.size() != reference.stage.size())
        out.push_back({"/stage", std::to_string(translated.stage.size()) + " stages, the Chinese file " + std::to_string(reference.stage.size())});
    std::map<int, std::size_t> byId;  // the first stage of each id in the translated file
    for (std::size_t s = 0; s < translated.stage.size(); ++s) byId.emplace(translated.stage[s]->stageId, s);
    std::map<int, std::size_t> refIds;
    for (std::size_t s = 0; s < reference.stage.size(); ++s) {
        const StageData& ref = *reference.stage[s];
        refIds.emplace(ref.stageId, s);
        auto it = byId.find(ref.stageId);
        if (it == byId.end()) {
            out.push_back({"/stage", "no stage " + std::to_string(ref.stageId) + ", which the Chinese file has"});
            continue;
        }
        // The place uses the translated file's index: with stages 1, 3, 2 against 1, 2, 3,
        // problems of stage 2 are placed under "/stage/2". A different stage order is not a
        // problem by itself.
        CompareSections(ref, *translated.stage[it->second], "/stage/" + std::to_string(it->second), out);
    }
    // The loop above looks up reference ids only, so extra stages need this second pass. Stages 1,
    // 4 against 1, 2 agree in number, yet give one line for the lacking 2 and one for the extra 4.
    for (std::size_t s = 0; s < translated.stage.size(); ++s)
        if (!refIds.count(translated.stage[s]->stageId))
            out.push_back({"/stage/" + std::to_string(s) + "/stageId",
                           "stage " + std::to_string(translated.stage[s]->stageId) + " is not in the Chinese file"});
    return out;
}
