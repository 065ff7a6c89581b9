#include "probes/first_frame_report.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace app {

static bool armed = false;

void ArmFirstFrameReport() { armed = true; }

static double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The process's start in seconds after boot: field 22 of /proc/self/stat, in clock ticks. The
// command name (field 2) may hold spaces and parentheses, so the fields are counted after its
// last ')'. Negative when it cannot be read.
static double ProcessStartAfterBoot() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    char buffer[1024];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = 0;
    const char* p = std::strrchr(buffer, ')');
    if (!p) return -1;
    unsigned long long start = 0;
    // After ")": state (3) and fields 4..21, then starttime (22).
    if (std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu", &start) != 1) return -1;
    return double(start) / double(sysconf(_SC_CLK_TCK));
}

void FirstFramePresented() {
    if (!armed) return;
    armed = false;
    const double monotonic = Seconds(CLOCK_MONOTONIC), boot = Seconds(CLOCK_BOOTTIME);
    const double started = ProcessStartAfterBoot();
    std::fprintf(stderr, "first-frame since-start=%.4f monotonic=%.6f\n", started < 0 ? -1.0 : boot - started, monotonic);
    std::fflush(stderr);
}

}  // namespace app
