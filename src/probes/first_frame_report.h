#pragma once
// The start-up probe of the performance benchmark (bench/run, --report-first-frame): once armed,
// the first presented frame prints one line on standard error,
//   first-frame since-start=0.0731 monotonic=81234.567890
// `since-start` is seconds from the process's start as the kernel recorded it (/proc/self/stat,
// so in steps of its clock tick, usually 10 ms); `monotonic` is CLOCK_MONOTONIC at the present,
// which the benchmark compares with its own reading taken just before it launched the process.
// The bare SDL program of bench/ prints the same line through the same code.
#include "platform/renderer.h"

namespace app {

void ArmFirstFrameReport();
// A frame was presented: prints the line when armed, the first time only.
void FirstFramePresented();

// A renderer that reports its first frame once the one it wraps has presented it.
class FirstFrameReporter : public platform::Renderer {
public:
    explicit FirstFrameReporter(platform::Renderer& inner) : inner_(inner) {}
    void Render(const platform::DrawList& list) override {
        inner_.Render(list);
        FirstFramePresented();
    }
    void DeviceLost() override { inner_.DeviceLost(); }

private:
    platform::Renderer& inner_;
};

}  // namespace app
