#pragma once
// The start-up probe of the performance benchmark (bench/run, --report-first-frame): once armed,
// the first presented frame prints one line on standard error,
//   first-frame since-start=0.0731 monotonic=81234.567890
// `since-start` is seconds from the process's start as the kernel recorded it (/proc/self/stat,
// so in steps of its clock tick, usually 10 ms); `monotonic` is CLOCK_MONOTONIC at the present,
// which the benchmark compares with its own reading taken just before it launched the process.
// The bare SDL program of bench/ prints the same line through the same code.
namespace app {

void ArmFirstFrameReport();
// A frame was presented (the window loop's `presented` hook, frame_hooks.h): prints the line
// when armed, the first time only.
void FirstFramePresented();

}  // namespace app
