#pragma once
// The analytics SDK on a desktop: every call is appended as one JSON line to a log file in
// the save folder, and kept for the script driver until it asks.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class JsonLinesAnalytics : public Analytics {
public:
    // An empty path keeps the calls in memory only.
    explicit JsonLinesAnalytics(std::filesystem::path file);

    void Event(const std::string& name, const std::map<std::string, std::string>& params) override;
    void MissionBegin(const std::string& mission) override;

    // Calls since the last Take: ["event", name, {params}] and ["missionBegin", mission].
    std::vector<nlohmann::json> Take() { return std::exchange(recent_, {}); }
    // Every call's line is also handed here (the web page's console in debug builds).
    void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }

private:
    void Append(nlohmann::json call);

    std::filesystem::path file_;
    std::vector<nlohmann::json> recent_;
    std::function<void(const std::string&)> echo_;
};

}  // namespace platform
