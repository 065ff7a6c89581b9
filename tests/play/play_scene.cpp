/*
 * Builds the scene of the play tests as JSON text out of small helpers for rects, components and
 * objects. Labels, buttons and scrolling texts nest into panels, the panels become the children of
 * the canvas, and PlaySceneJson sets the canvas beside the manager and audio objects and adds the
 * ad facade on request. Names and nesting act as a contract: tests tap and read by paths such as
 * "SolvePanel:ShowText/Viewport/Content/Text", so renaming or regrouping an object breaks them.
 */
#include "play_scene.h"

#include <nlohmann/json.hpp>

#include "support/ad_bridges.h"

namespace play_test {

using nlohmann::json;

namespace {

json At(float x, float y, float w, float h) { return {{"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}}; }
// Anchors at two opposite corners of the parent with a zero sizeDelta give the parent's own size,
// so the object fills whatever holds it.
json Stretch() { return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}; }

// Images take taps unless `raycast` is false; the markers on the clue picture pass false so that
// the picture beneath still gets the tap.
json Image(const char* color = "#ffffff80", bool raycast = true) {
    return {{"type", "Image"}, {"color", color}, {"raycastTarget", raycast}};
}

json Object(const std::string& name, json rect, json components = json::array(), json children = json::array()) {
    return {{"name", name}, {"rect", std::move(rect)}, {"components", std::move(components)}, {"children", std::move(children)}};
}

json Label(const std::string& name, const std::string& text, json rect) {
    return Object(name, std::move(rect), {{{"type", "Text"}, {"text", text}}});
}

// A button with a "Text" label; `target`/`method` bind its click in the scene.
json Button(const std::string& name, float x, float y, const std::string& target = {}, const std::string& method = {}) {
    json button = {{"type", "Button"}};
    // Without a method the JSON has no onClick at all, and the scene itself binds nothing to the
    // button.
    if (!method.empty()) button["onClick"] = {{{"target", target}, {"method", method}}};
    return Object(name, At(x, y, 160, 80), {Image("#3a6ea5"), button}, {Label("Text", name, Stretch())});
}

// A panel covering the screen, so that while shown it takes the taps over what lies below.
json Panel(const std::string& name, json component, json children) {
    return Object(name, Stretch(), {Image("#00000060"), std::move(component)}, std::move(children));
}

// The ScrollRect's paths start at the object itself and must follow the names nested here. Content
// is 600 units high: 200 of them lie outside the viewport in the question panel's 400-unit rect,
// and 400 in the result panel's 200-unit rect.
json ScrollingText(const std::string& name, const std::string& textName, json rect) {
    json text = Label(textName, "", At(0, 0, 380, 600));
    json content = Object("Content", At(0, 0, 380, 600), json::array(), {text});
    json viewport = Object("Viewport", Stretch(), {Image("#ffffff10"), {{"type", "Mask"}}}, {content});
    return Object(name, std::move(rect), {{{"type", "ScrollRect"}, {"content", "Viewport/Content"}, {"viewport", "Viewport"}}},
                  {viewport});
}

json GameScreen() {
    json answerBtn = Object("AnswerBtn", At(0, 0, 120, 60), {Image("#e0a030"), {{"type", "Button"}}},
                            {Label("Text", "Answer", Stretch())});
    // The markers and the answer button are children of the picture, so they move with it and the
    // mask around it clips them too. `answerBtn` has to match the child's name.
    json picture = Object("GameImage", At(0, 0, 600, 800), {Image("#ffffff"), {{"type", "VaroYouXiImage"}, {"answerBtn", "AnswerBtn"}}},
                          {Object("RedPoint", At(0, 0, 24, 24), {Image("#ff0000", false)}),
                           Object("ResultEffect", At(0, 0, 80, 80), {Image("#ffff0080", false)}), answerBtn});
    json window = Object("GameImageMask", At(0, 0, 600, 800), {Image("#202020", false), {{"type", "Mask"}}}, {picture});
    // Four buttons of 160 units centred at -240, -80, 80 and 240 fill the 640-unit width edge to
    // edge. At y 500 and 80 high they span 460 to 540, clear of the picture window, which ends at
    // 400.
    json ui = Object("UI", Stretch(), json::array(),
                     {window, Button("BackBtn", -240, 500), Button("HintBtn", -80, 500), Button("QuestionBtn", 80, 500),
                      Button("ConfigBtn", 240, 500)});
    json tutorial = Object("Tutorial", Stretch(), {Image("#000000a0"), {{"type", "VaroTutorial"}}});
    // Starts inactive, else its full-screen image would take the taps meant for the picture.
    tutorial["active"] = false;
    return Object("GamePanel", Stretch(), {{{"type", "VaroGamePanel"}, {"TutorialPanel", "Tutorial"}}}, {ui, tutorial});
}

json QuestionPanel() {
    json box = Object("ShowTextBG", At(0, 0, 500, 700), {Image("#f0e8d0")},
                      {Label("TitleText", "", At(0, 300, 400, 60)), ScrollingText("ShowText", "QuestionText", At(0, 0, 400, 400)),
                       Button("CloseBtn", 0, -300)});
    return Panel("QuestionPanel", {{"type", "VaroQuestionPanel"}}, {Object("bg", Stretch(), json::array(), {box})});
}

json HintPanel() {
    json box = Object("ShowTextBG", At(0, 0, 500, 600), {Image("#f0e8d0")},
                      {Label("HintText", "", At(0, 100, 400, 300)), Button("CloseBtn", 0, -250)});
    // This box lies one level deeper than the question panel's: bg/HintBg/ShowTextBG against
    // bg/ShowTextBG.
    json hintBg = Object("HintBg", Stretch(), json::array(), {box});
    return Panel("HintPanel", {{"type", "VaroTipPanel"}}, {Object("bg", Stretch(), json::array(), {hintBg})});
}

json AdFrame(const std::string& name) { return Object(name, At(0, 150, 400, 300), {Image("#808080")}); }

json WrongPanel() {
    json children = {Button("AgainBtn", -200, -300), Button("ListBtn", 0, -300), Button("AnswerBtn", 200, -300),
                     Button("VideoBtn", 0, -420, "/Canvas/WrongPanel", "OnShowAdsBtn"), AdFrame("AdBG")};
    // Text1 and Text5 tell a near miss, Text2 to Text4 a plain miss.
    const char* messages[] = {"So close.", "Look again.", "Not here.", "Try once more.", "Nearly there."};
    // The index counts from 0 and the names from 1: i = 1 gives Text2 with "Look again.". The five
    // labels share one place, so two shown at once would overlap.
    for (int i = 0; i < 5; ++i) children.push_back(Label("Text" + std::to_string(i + 1), messages[i], At(0, -150, 400, 60)));
    return Panel("WrongPanel", {{"type", "VaroCuoPanel"}}, children);
}

json SolvePanel() {
    return Panel("SolvePanel", {{"type", "VaroReSultPanel"}},
                 {Object("RightImage", At(0, 200, 100, 100), {Image("#ffffff", false)}), ScrollingText("ShowText", "Text", At(0, -100, 400, 200)),
                  Button("ListBtn", -200, -400), Button("ShareBtn", 0, -400), Button("NextBtn", 200, -400)});
}

json Facade() {
    return {{"name", "AdmobInterface"},
            {"components", {{{"type", "AdmobInterface"}, {"ttad", "TtadManager"}}}},
            {"children", {testing_support::TtadBridgeObject()}}};
}

}  // namespace

std::string PlaySceneJson(const SceneOptions& options) {
    json panels = {
        Button("StartBtn", 0, 0, "/Canvas/StartBtn", "Play"),
        GameScreen(),
        QuestionPanel(),
        HintPanel(),
        Panel("RigthtPanel", {{"type", "VaroZhengQuePanel"}}, {Button("CloseBtn", 0, -300), AdFrame("AdBG")}),
        Panel("NotPanel", {{"type", "VaroBuZhegnQuePanel"}}, {Button("CloseBtn", 0, -300), AdFrame("Ad")}),
        WrongPanel(),
        SolvePanel(),
        Panel("WaitPanel", {{"type", "VaroDengPanel"}}, {Button("CloseBtn", 0, -300), AdFrame("Ad")}),
        Panel("ChoiceLevelPanel", {{"type", "PlayStageSelectStandIn"}}, {Button("CloseBtn", 0, -300, "/Canvas/ChoiceLevelPanel", "Close")}),
        Panel("ConfigPanel", {{"type", "PlayPlainStandIn"}, {"panel", "ConfigPanel"}}, json::array()),
        Panel("StageStrart", {{"type", "PlayStageIntroStandIn"}}, {Button("CloseBtn", 0, -300, "/Canvas/StageStrart", "Close")}),
    };
    panels[0]["components"].push_back({{"type", "PlayStartStandIn"}});
    json objects = {
        {{"name", "Manager"}, {"components", {{{"type", "UIGameManager"}}}}},
        {{"name", "PlayButtonAudio"}, {"components", {{{"type", "AudioSource"}}}}},
        {{"name", "Canvas"}, {"rect", json::object()}, {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}, {"scaleFactor", 1}}}},
         {"children", panels}},
    };
    if (options.ads) objects.push_back(Facade());
    return json{{"objects", objects}}.dump(1);
}

}  // namespace play_test
