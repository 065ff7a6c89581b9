#pragma once
// A problem of a content file, as a value: the file, the place in it (a JSON pointer
// "/stage/0/section/2/answer_x", "line 7, column 3", or empty) and what is wrong. The parts
// that read content (the resources, the level reader) hand their problems to a sink: the game's
// writes them to the log, the content checker's keeps them for its list. Nothing reads a problem
// back out of a log line.
#include <map>
#include <string>

namespace engine {

struct Problem {
    std::string file;
    std::string place;
    std::string message;
    // "file: place: message", the place left out when there is none.
    std::string Line() const { return file + (place.empty() ? "" : ": " + place) + ": " + message; }
    bool operator==(const Problem&) const = default;
};

class ProblemSink {
public:
    virtual ~ProblemSink() = default;
    virtual void Report(const Problem& problem) = 0;
    // For what is looked up again and again (a refused file on every show): each file's
    // problem once, and again only when it changes.
    void ReportOnce(const Problem& problem);

private:
    std::map<std::string, std::string> said_;  // file -> the problem said last
};

// The game's sink, one for the process: each problem is an error line of the log.
ProblemSink& LogProblems();

}  // namespace engine
