/*
 * Stores a generated scene as Scenes/Main.json, opens a session on that folder and plays one
 * frame, so a benchmark starts with the scene running and its set-up outside the timed loop. The
 * scene's size follows from the panel count: one canvas, and 41 objects for each panel (itself, 20
 * buttons, 20 labels), so 10 panels make 411.
 */
#pragma once
// The widget scene the engine benchmarks run on: a canvas of `panels` panels of 20 buttons, each
// with an image and a label, played through a session.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/loop/session.h"
#include "support/content_folder.h"

namespace bench {

inline std::string SceneOf(int panels) {
    // An explicit array keeps zero panels as [], where a default json value would be written as
    // null.
    nlohmann::json children = nlohmann::json::array();
    for (int p = 0; p < panels; ++p) {
        nlohmann::json buttons = nlohmann::json::array();
        for (int b = 0; b < 20; ++b)
            buttons.push_back({{"name", "Btn" + std::to_string(b)},
                               {"rect", {{"anchoredPosition", {b * 10, p * 10}}, {"sizeDelta", {80, 40}}}},
                               {"components", {{{"type", "Image"}}, {{"type", "Button"}}}},
                               {"children", {{{"name", "Text"}, {"rect", nlohmann::json::object()},
                                              {"components", {{{"type", "Text"}, {"text", "Label " + std::to_string(b)}}}}}}}});
        children.push_back({{"name", "Panel" + std::to_string(p)},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                            {"components", {{{"type", "CanvasGroup"}}}},
                            {"children", buttons}});
    }
    nlohmann::json scene = {{"objects", {{{"name", "Canvas"}, {"rect", nlohmann::json::object()},
                                          {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
                                          {"children", children}}}}};
    return scene.dump();
}

struct Fixture {
    explicit Fixture(int panels) {
        folder.Write("Scenes/Main.json", SceneOf(panels));
        session = folder.Open();
        session->Start();
        session->Frames(1);
    }
    // Declared before the session, so it is destroyed after it: the folder outlives the session
    // opened on it.
    testing_support::ContentFolder folder;
    std::unique_ptr<app::Session> session;
};

}  // namespace bench
