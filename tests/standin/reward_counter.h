#pragma once
// A scene component that counts the reward messages it receives.
#include "engine/component.h"

namespace standin_test {

class RewardCounter : public engine::Component {
public:
    void TestBackCall() { ++rewards; }
    int rewards = 0;
};

}  // namespace standin_test
