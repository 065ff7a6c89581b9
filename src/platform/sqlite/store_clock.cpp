/*
 * Reads seconds from a clock that changes to the system time cannot turn back, and sleeps by
 * blocking the calling thread.
 */
#include "platform/sqlite/store_clock.h"

#include <chrono>
#include <thread>

namespace platform::sqlite {

double SteadyStoreClock::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyStoreClock::Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace platform::sqlite
