#pragma once
// A UTF-8 label. Listeners registered for geometry changes run each time the text or its
// layout changes, immediately, also when a listener itself sets the text again.
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/graphic.h"
#include "platform/renderer.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);

    platform::TextAlign alignment = platform::TextAlign::UpperLeft;
    bool wrap = true;
    // Shrinks to fit its rectangle ("best fit"): drawn at the largest size from fontSize down to
    // minFontSize at which every line fits the width and all lines the height.
    bool bestFit = false;
    float minFontSize = 10;
    // The smallest size it is drawn at: 0 when it does not shrink (DrawItem::minFontSize).
    float ShrinkLimit() const;

    void RegisterDirtyCallback(std::function<void()> callback) { dirtyCallbacks_.push_back(std::move(callback)); }
    void SetDirty();

private:
    std::string text_;
    float fontSize_ = 28;
    std::vector<std::function<void()>> dirtyCallbacks_;
    int dirtyDepth_ = 0;
};

}  // namespace engine
