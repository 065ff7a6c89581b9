#include "engine/widgets/text.h"

#include <algorithm>

namespace engine {

// A listener that keeps changing the text would otherwise never stop.
static constexpr int kMaxDirtyDepth = 8;

void Text::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    SetDirty();
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    SetDirty();
}

float Text::ShrinkLimit() const {
    if (!bestFit) return 0;
    return std::max(0.01f, std::min(minFontSize, fontSize_));  // a minimum above the size keeps the size
}

void Text::SetDirty() {
    if (dirtyDepth_ >= kMaxDirtyDepth) return;
    ++dirtyDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{dirtyDepth_};
    auto callbacks = dirtyCallbacks_;  // a listener may register another
    for (auto& c : callbacks) c();
}

}  // namespace engine
