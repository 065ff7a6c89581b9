/*
 * Registers the counter component under its name, so that scene JSON can create it and messages
 * can call its two methods.
 */
#include "reward_counter.h"

#include "engine/class_registry.h"

static const bool registered = engine::Register<standin_test::RewardCounter>("RewardCounter")
                                   .Method("TestBackCall", &standin_test::RewardCounter::TestBackCall)
                                   .Method("RewardClosedEarly", &standin_test::RewardCounter::RewardClosedEarly)
                                   .Done();
