#pragma once
// What the script driver can do with a stand-in Java activity beyond the bridge calls.
#include <string>
#include <vector>

namespace platform {

class ActivityControl {
public:
    virtual ~ActivityControl() = default;
    // Toasts shown since the last call.
    virtual std::vector<std::string> TakeToasts() = 0;
    // The rewarded video that is showing plays to its end: its overlay closes and the reward
    // message goes to the objects the activity was given (sent even when no video shows).
    virtual void FinishRewardVideo() = 0;
};

}  // namespace platform
