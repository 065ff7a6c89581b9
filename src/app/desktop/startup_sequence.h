#pragma once
// The window's start-up after its first frame, one step after another, run by the window's loop
// around the frames it draws. Each step runs once, after the first frame drawn while it was
// ready (asked before drawing: what arrives during a frame is in the next one), and only after
// the step before it. The window's sequence (window_run.cpp):
//   1. the first frame shows the splash at once, without its texts (its picture is a PNG);
//   2. after it the text and picture libraries load, away from the window's thread: they cost
//      the first frame milliseconds, and their arrival has the loop draw the picture again;
//   3. after the first frame drawn with the text libraries open, the sound opens: opening a
//      sound device holds the window's thread (a tenth of a second where none answers), and done
//      right after the first frame it would hold back the splash's texts.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace app {

class StartupSequence {
public:
    struct Step {
        std::function<bool()> ready;  // none: ready at once
        std::function<void()> run;
    };

    StartupSequence() = default;
    explicit StartupSequence(std::vector<Step> steps) : steps_(std::move(steps)) {}

    // Just before a frame is drawn: notes whether the next step is ready.
    void BeforeDraw() { ready_ = next_ < steps_.size() && (!steps_[next_].ready || steps_[next_].ready()); }
    // Once it is drawn: runs the next step if it was ready before the drawing.
    void AfterDraw() {
        if (std::exchange(ready_, false)) steps_[next_++].run();
    }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool ready_ = false;
};

}  // namespace app
