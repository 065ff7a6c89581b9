// The text and picture libraries opened on a thread of their own, and being told of their arrival.
#include "platform/sdl/late_libraries.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

TEST(LateLibraries, WhoeverAsksToBeToldIsToldOnceTheyAreOpenThenAtOnceOnTheirOwnThread) {
    // Told on the loading thread (or at once, if another test of this process opened them), and
    // able to use them there.
    std::promise<bool> told;
    std::future<bool> arrived = told.get_future();
    platform::WhenLateLibrariesLoaded([&told] { told.set_value(platform::LateLibrariesLoaded() && platform::Ttf() != nullptr); });
    platform::StartLoadingLateLibraries();
    EXPECT_TRUE(arrived.get()) << "open when told, and the text library usable: " << SDL_GetError();
    EXPECT_TRUE(platform::LateLibrariesLoaded());

    std::thread::id where;
    platform::WhenLateLibrariesLoaded([&where] { where = std::this_thread::get_id(); });
    EXPECT_EQ(where, std::this_thread::get_id()) << "already open: at once, on the asker's thread";
}

}  // namespace
