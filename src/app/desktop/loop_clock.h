#pragma once
// The wall clock and the two ways the desktop loop lets time pass: a plain sleep between
// frames, and an idle wait that an event ends early. The tests drive the loop with a clock of
// their own, so no test depends on real time.

namespace app {

class LoopClock {
public:
    virtual ~LoopClock() = default;
    // Seconds from an arbitrary origin, never going back.
    virtual double Now() = 0;
    virtual void Sleep(double seconds) = 0;
    // Until an event is queued or `seconds` have passed (negative: no limit); true for an event.
    // The event stays queued.
    virtual bool WaitForEvent(double seconds) = 0;
};

// SDL's clock and event queue. The idle wait blocks in the video driver (no polling) as long as
// no joystick is open.
class SdlLoopClock : public LoopClock {
public:
    double Now() override;
    void Sleep(double seconds) override;
    bool WaitForEvent(double seconds) override;
};

}  // namespace app
