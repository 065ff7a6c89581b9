#pragma once
// Draws the engine's draw list on the page's canvas with Canvas 2D (page/canvas_drawing.js).
// Each frame goes to the page as one array of numbers, 24 an item; pictures and texts go by
// number, each told to the page once: a picture as its address on the site, which the browser
// fetches and decodes when a screen first draws it.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace platform {

class CanvasRenderer : public Renderer {
public:
    static constexpr int kNumbersPerItem = 24;
    void Render(const DrawList& list) override;

private:
    int PictureId(const std::string& file);
    int TextId(const std::string& text);

    std::unordered_map<std::string, int> pictures_, texts_;
    std::vector<float> numbers_;
};

}  // namespace platform
