#pragma once
// Draws the engine's draw list on the page's canvas with Canvas 2D (site/drawing.js). Each
// frame goes to the page as one array of numbers, the named slots of canvas_slots.h an item;
// pictures and texts go by number, each told to the page once: a picture as its address on the
// site, which the browser fetches and decodes when a screen first draws it. Texts are laid out
// in screen pixels at a whole pixel size, as the window lays them out, and one marked to shrink
// to its rectangle is measured with the canvas's own text metrics through the shared rule
// (text_fit.h).
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace platform {

class CanvasRenderer : public Renderer {
public:
    void Render(const DrawList& list) override;

private:
    int PictureId(const std::string& file);
    int TextId(const std::string& text);
    // The pixel size to draw a text at in its `width` x `height` pixel rectangle.
    int FittedSize(const DrawItem& item, int textId, int pixelSize, float width, float height, float scale);

    std::unordered_map<std::string, int> pictures_, texts_;
    std::unordered_map<std::string, int> fitted_;  // a shrinking text's shape -> its size, measured once
    std::vector<float> numbers_;
};

}  // namespace platform
