/*
 * Drops a problem that repeats the last one told for its file, and supplies the process-wide sink
 * that writes problems to the log.
 */
#include "base/problem.h"

#include "base/log.h"

namespace engine {

void ProblemSink::ReportOnce(const Problem& problem) {
    const std::string said = problem.place + ": " + problem.message;
    auto [it, added] = said_.try_emplace(problem.file, said);
    // Just the last problem is kept, so two alternating ones are told each time.
    if (!added && it->second == said) return;
    it->second = said;
    Report(problem);
}

namespace {

class LogSink : public ProblemSink {
public:
    void Report(const Problem& problem) override { Log::Get().Error(problem.Line()); }
};

}  // namespace

ProblemSink& LogProblems() {
    static LogSink sink;
    return sink;
}

}  // namespace engine
