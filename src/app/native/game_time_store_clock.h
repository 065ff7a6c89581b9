#pragma once
// The settings store's clock in a session: the pauses between tries of a save that could not be
// used run on the game's time (virtual in the script driver), while a lock held by another
// program is waited for in real sleeps, since it is the other program that lets go.
#include "app/loop/session.h"
#include "platform/sqlite/store_clock.h"

namespace app {

class GameTimeStoreClock : public platform::sqlite::StoreClock {
public:
    explicit GameTimeStoreClock(const GameTimeSource& time) : time_(time) {}
    double Now() override { return time_.Now(); }
    void Sleep(double seconds) override { real_.Sleep(seconds); }

private:
    const GameTimeSource& time_;
    platform::sqlite::SteadyStoreClock real_;
};

}  // namespace app
