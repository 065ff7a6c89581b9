#pragma once
// The engine console: debug lines and errors, echoed to standard error and kept for the
// script driver, which reports what happened since it last asked.
#include <utility>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    // A debug line of the game ("ad banner").
    void Info(const std::string& line);
    // An error: a failed handler's message, a broken content file.
    void Error(const std::string& message);

    // Lines since the last Take, then forgotten.
    std::vector<std::string> TakeInfo();
    std::vector<std::string> TakeErrors();

    bool echo = true;  // to standard error

    static Log& Get();  // the process-wide console

private:
    std::vector<std::string> info_;
    std::vector<std::string> errors_;
};

}  // namespace engine
