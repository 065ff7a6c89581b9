#pragma once
// The analytics SDK: a custom event with a parameter map, and the mission-begin call.
#include <map>
#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Event(const std::string& name, const std::map<std::string, std::string>& params) = 0;
    virtual void MissionBegin(const std::string& mission) = 0;
};

}  // namespace platform
