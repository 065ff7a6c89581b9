#pragma once
// A renderer that runs `then` once, after the first frame it drew while `whole()` held. The
// window opens its sound so, after the first frame drawn with the text libraries open: opening a
// sound device holds the window's thread (a tenth of a second where none answers), and done
// right after the first frame it would hold back the splash's texts, which arrive a few
// milliseconds later.
#include <functional>
#include <utility>

#include "platform/renderer.h"

namespace app {

class AfterWholeFrame : public platform::Renderer {
public:
    AfterWholeFrame(platform::Renderer& inner, std::function<bool()> whole, std::function<void()> then)
        : inner_(inner), whole_(std::move(whole)), then_(std::move(then)) {}
    void Render(const platform::DrawList& list) override {
        // Asked before drawing: what arrives during the frame is in the next one.
        const bool whole = then_ && whole_();
        inner_.Render(list);
        if (whole) std::exchange(then_, {})();
    }
    void DeviceLost() override { inner_.DeviceLost(); }

private:
    platform::Renderer& inner_;
    std::function<bool()> whole_;
    std::function<void()> then_;
};

}  // namespace app
