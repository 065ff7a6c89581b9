/*
 * Info lines and error lines are kept in separate lists, and taking a list returns its lines and
 * empties it.
 */
#include <gtest/gtest.h>

#include "base/log.h"

TEST(Log, TakeReportsEachLineOnce) {
    engine::Log log;
    log.echo = false;
    log.Info("ad banner");
    log.Error("面板Ad2Panel不存在");
    EXPECT_EQ(log.TakeInfo(), std::vector<std::string>{"ad banner"});
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"面板Ad2Panel不存在"});
    EXPECT_TRUE(log.TakeInfo().empty());
    EXPECT_TRUE(log.TakeErrors().empty());
}
