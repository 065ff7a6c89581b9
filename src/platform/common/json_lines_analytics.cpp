/*
 * Turns each analytics call into a JSON array and sends it down one path: memory, then the echo,
 * then the log file.
 */
#include "platform/common/json_lines_analytics.h"

#include "base/file_bytes.h"

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::Event(const std::string& name, const std::map<std::string, std::string>& params) {
    Append(nlohmann::json::array({"event", name, params}));
}

void JsonLinesAnalytics::MissionBegin(const std::string& mission) { Append(nlohmann::json::array({"missionBegin", mission})); }

void JsonLinesAnalytics::Append(nlohmann::json call) {
    // Bounds memory when nobody calls Take: past 10000 kept calls, new ones are still echoed and
    // logged.
    if (recent_.size() < 10000) recent_.push_back(call);
    const std::string line = call.dump();
    if (echo_) echo_(line);
    if (file_.empty()) return;
    base::WriteFileBytes(file_, line + '\n', true);  // an unwritable log loses analytics, never the game
}

}  // namespace platform
