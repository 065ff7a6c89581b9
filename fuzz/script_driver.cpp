// The headless driver's script lines, run on a session of a tiny scene: any line is carried out or
// refused with a ScriptError, as `pinpoint --headless` would. A line is skipped when it would play
// more frames than an input may (a run of minutes, which the driver rightly allows, is no finding).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/script_driver.h"
#include "app/loop/session.h"
#include "content/game_data_manager.h"
#include "support/fuzz_support.h"

namespace {

const char* const kScene = R"({"objects": [
 {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 1}],
  "children": [
   {"name": "Title", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [300, 60], "anchoredPosition": [0, -60]},
    "components": [{"type": "Text", "text": "找不同", "fontSize": 30}]},
   {"name": "Play", "rect": {"sizeDelta": [200, 80]},
    "components": [{"type": "Image", "sprite": "Texture/Dot"}, {"type": "AudioSource"},
                   {"type": "Button", "onClick": [{"target": ".", "method": "Play"}]}],
    "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Text", "text": "Play"}]}]},
   {"name": "List", "rect": {"sizeDelta": [400, 300], "anchoredPosition": [0, -300]},
    "components": [{"type": "Image"}, {"type": "Mask"}, {"type": "ScrollRect", "content": "Content", "viewport": ".", "horizontal": false}],
    "children": [{"name": "Content", "rect": {"sizeDelta": [400, 900]}, "components": [{"type": "CanvasGroup", "alpha": 0.5}]}]}
  ]}]})";

const std::filesystem::path& Content() {
    static const std::filesystem::path root =
        fuzz::FixtureContent({{"Scenes/Main.json", kScene}, {"Resources/Texture/Dot.png", fuzz::SmallPng()}});
    return root;
}

constexpr double kFrameBudget = 2000;  // frames one input may play
constexpr double kDriverLimit = 1e7;   // beyond this the driver itself must refuse

// The frames a line would play, as far as its numbers say (0 when they say nothing).
double FramesOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.empty()) return 0;
    auto number = [&](std::size_t i) { return i < w.size() ? std::fabs(std::strtod(w[i].c_str(), nullptr)) : 0.0; };
    if (w[0] == "frames") return number(1);
    if (w[0] == "wait") return number(1) * 60;
    if (w[0] == "drag" || w[0] == "pinch") return number(5) + 2;
    return 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    GameDataManager::Instance().jsonDataList.clear();
    app::SessionOptions options;
    options.contentRoots = {Content()};
    options.systemLanguage = "English";
    {
        app::Session session(options);
        session.Start();
        std::ostringstream out;
        app::ScriptDriver driver(session, out);
        std::istringstream lines(script);
        double played = 0;
        for (std::string line; std::getline(lines, line);) {
            double frames = FramesOf(line);
            if (frames <= kDriverLimit && played + frames > kFrameBudget) continue;
            played += std::min(frames, kFrameBudget);
            try {
                if (!driver.RunLine(line)) break;
            } catch (const app::ScriptError&) {
            }
        }
    }
    fuzz::CheckAndForgetLog();
    return 0;
}
