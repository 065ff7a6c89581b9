#pragma once
// The time the settings store waits by: a database another program holds locked is waited for in
// short sleeps, and a file that could not be used is tried again after growing pauses. Tests give
// it a clock of their own, so that no test waits for the wall clock.
namespace platform::sqlite {

class StoreClock {
public:
    virtual ~StoreClock() = default;
    // Seconds since some fixed moment; only differences count.
    virtual double Now() = 0;
    // Blocks for about this long.
    virtual void Sleep(double seconds) = 0;
};

// The machine's steady clock and real sleeps.
class SteadyStoreClock : public StoreClock {
public:
    double Now() override;
    void Sleep(double seconds) override;
};

}  // namespace platform::sqlite
