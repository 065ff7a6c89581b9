#pragma once
// A scene component that counts the reward messages it receives, and the messages that a video
// was closed before its reward.
#include "engine/component.h"

namespace standin_test {

class RewardCounter : public engine::Component {
public:
    void TestBackCall() { ++rewards; }
    void RewardClosedEarly() { ++closedEarly; }
    int rewards = 0;
    int closedEarly = 0;
};

}  // namespace standin_test
