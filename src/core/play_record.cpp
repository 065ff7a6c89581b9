/*
 * Keeps the way each question was solved in a map that is read from the store once, in the
 * constructor, and written back whole after each solve. Misses and shown answers are held only for
 * one pending question, and NoteSolved turns them into its way.
 */
#include "core/play_record.h"

#include <cstdio>

#include "platform/settings_store.h"

// Written "case.stage.section:way" and separated by commas: "1.1.1:f,1.1.2:v". A part that does
// not read is skipped, so a damaged record loses only its own questions.
PlayRecord::PlayRecord(platform::SettingsStore& store) : store_(store) {
    const std::string record = store_.GetString(kKey);
    // An empty record still makes one pass, whose empty part fails the scan; after the last part,
    // at is size + 1 and the loop ends.
    for (std::size_t at = 0; at <= record.size();) {
        std::size_t comma = record.find(',', at);
        if (comma == std::string::npos) comma = record.size();
        const std::string part = record.substr(at, comma - at);
        at = comma + 1;
        int c = 0, s = 0, q = 0;
        char way = 0;
        if (std::sscanf(part.c_str(), "%d.%d.%d:%c", &c, &s, &q, &way) != 4) continue;
        if (way == char(Way::FirstTry) || way == char(Way::AfterAMiss) || way == char(Way::AnswerShown))
            solved_[{c, s, q}] = Way(way);
    }
}

void PlayRecord::NoteMiss(const Question& q) {
    // Noting another question drops the marks of the one before.
    if (q != pending_) pending_ = q, missed_ = shown_ = false;
    missed_ = true;
}

void PlayRecord::NoteAnswerShown(const Question& q) {
    if (q != pending_) pending_ = q, missed_ = shown_ = false;
    shown_ = true;
}

void PlayRecord::NoteSolved(const Question& q) {
    const bool mine = q == pending_;
    // A shown answer outranks a miss, and marks pending for another question are ignored.
    solved_[q] = mine && shown_ ? Way::AnswerShown : mine && missed_ ? Way::AfterAMiss : Way::FirstTry;
    pending_ = {0, 0, 0};
    missed_ = shown_ = false;
    Write();
}

PlayRecord::Figures PlayRecord::Of(int caseId, int stage) const {
    Figures f;
    for (const auto& [q, way] : solved_) {
        // Stage 0 matches every stage of the case.
        if (std::get<0>(q) != caseId || (stage && std::get<1>(q) != stage)) continue;
        f.firstTry += way == Way::FirstTry;
        f.answerShown += way == Way::AnswerShown;
    }
    return f;
}

void PlayRecord::Write() const {
    std::string text;
    for (const auto& [q, way] : solved_) {
        if (!text.empty()) text += ',';
        text += std::to_string(std::get<0>(q)) + '.' + std::to_string(std::get<1>(q)) + '.' + std::to_string(std::get<2>(q)) + ':' +
                char(way);
    }
    store_.SetString(kKey, text);
}
