#include "base/log.h"

#include <cstdio>

namespace engine {

// Keep at most this many unread lines, so a long windowed session without a driver stays small.
static constexpr std::size_t kMaxKept = 10000;

static void Keep(std::vector<std::string>& lines, const std::string& line) {
    if (lines.size() >= kMaxKept) lines.erase(lines.begin(), lines.begin() + kMaxKept / 2);
    lines.push_back(line);
}

void Log::Info(const std::string& line) {
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
    Keep(info_, line);
}

void Log::Error(const std::string& message) {
    if (echo) std::fprintf(stderr, "error: %s\n", message.c_str());
    Keep(errors_, message);
}

std::vector<std::string> Log::TakeInfo() { return std::exchange(info_, {}); }
std::vector<std::string> Log::TakeErrors() { return std::exchange(errors_, {}); }

Log& Log::Get() {
    static Log log;
    return log;
}

}  // namespace engine
