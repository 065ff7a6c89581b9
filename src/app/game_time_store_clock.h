#pragma once
// The settings store's clock in a session: the pauses between tries of a save that could not be
// used run on the game's time (virtual in the script driver), while a lock held by another
// program is waited for in real sleeps, since it is the other program that lets go.
#include "engine/engine.h"
#include "platform/sqlite/store_clock.h"

namespace app {

class GameTimeStoreClock : public platform::sqlite::StoreClock {
public:
    // The engine comes after the store; until then the game's time is 0.
    void SetEngine(const engine::Engine* engine) { engine_ = engine; }
    double Now() override { return engine_ ? engine_->time() : 0; }
    void Sleep(double seconds) override { real_.Sleep(seconds); }

private:
    const engine::Engine* engine_ = nullptr;
    platform::sqlite::SteadyStoreClock real_;
};

}  // namespace app
