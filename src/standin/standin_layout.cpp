#include "standin/standin_layout.h"

namespace standin {

// Drawn in plain colours: the activity owns no pictures of the game. A toast holds three lines
// of running text and stands on the picture's lower edge, above the band with the question or the tip. Every part starts hidden; its labels, in the player's language, shrink to fit. The banner strip and the rectangle let taps through to the game,
// as the game's own buttons lie below them; the interstitial and the video take the whole
// screen and only their close buttons answer.
static const char* kLayout = R"({
  "name": "StandinActivity",
  "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "StandinScreen"}],
  "children": [
    {"name": "Banner", "active": false,
     "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [600, 90]},
     "components": [{"type": "Image", "color": "#2f5d8ae0", "raycastTarget": false}],
     "children": [
       {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "Banner ad", "fontSize": 30, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]}]},
    {"name": "Rect", "active": false,
     "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -200], "sizeDelta": [600, 500]},
     "components": [{"type": "Image", "color": "#2f5d8ae0", "raycastTarget": false}],
     "children": [
       {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "Rectangle ad", "fontSize": 36, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]}]},
    {"name": "Interstitial", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": "#000000b0"}],
     "children": [
       {"name": "Panel", "rect": {"sizeDelta": [560, 800]},
        "components": [{"type": "Image", "color": "#3c6e91"}],
        "children": [
          {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Text", "text": "Interstitial ad", "fontSize": 40, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]},
          {"name": "CloseBtn",
           "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-16, -16], "sizeDelta": [120, 64]},
           "components": [{"type": "Image", "color": "#1b1b1b"},
                          {"type": "Button", "onClick": [{"target": "~/", "method": "CloseInterstitial"}]}],
           "children": [
             {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "components": [{"type": "Text", "text": "Close", "fontSize": 28, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]}]}]}]},
    {"name": "RewardVideo", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": "#101418"}],
     "children": [
       {"name": "Title", "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [0, 80], "sizeDelta": [0, 80]},
        "components": [{"type": "Text", "text": "Rewarded video", "fontSize": 44, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]},
       {"name": "Countdown", "rect": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [0, -40], "sizeDelta": [0, 140]},
        "components": [{"type": "Text", "text": "", "fontSize": 120, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]},
       {"name": "CloseBtn",
        "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-24, -24], "sizeDelta": [120, 64]},
        "components": [{"type": "Image", "color": "#3a3a3a"},
                       {"type": "Button", "onClick": [{"target": "~/", "method": "CloseRewardVideo"}]}],
        "children": [
          {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Text", "text": "Close", "fontSize": 28, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 16}]}]}]},
    {"name": "AnswerQuestion", "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "color": "#0b0e1ad0"}],
     "children": [
       {"name": "Card", "rect": {"sizeDelta": [540, 340]},
        "components": [{"type": "Image", "color": "#f4e9d8"}],
        "children": [
          {"name": "Text", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -40], "sizeDelta": [-80, 130]},
           "components": [{"type": "Text", "text": "Show the answer?", "fontSize": 34, "color": "#3b2a20", "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 26}]},
          {"name": "YesBtn", "rect": {"anchoredPosition": [110, -90], "sizeDelta": [210, 80]},
           "components": [{"type": "Image", "color": "#c9672e"},
                          {"type": "Button", "onClick": [{"target": "~/", "method": "ConfirmAnswer"}]}],
           "children": [
             {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
              "components": [{"type": "Text", "text": "Show it", "fontSize": 30, "color": "#f4e9d8", "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 22}]}]},
          {"name": "NoBtn", "rect": {"anchoredPosition": [-110, -90], "sizeDelta": [210, 80]},
           "components": [{"type": "Image", "color": "#7d7468"},
                          {"type": "Button", "onClick": [{"target": "~/", "method": "DeclineAnswer"}]}],
           "children": [
             {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
              "components": [{"type": "Text", "text": "Not now", "fontSize": 30, "color": "#f4e9d8", "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 22}]}]}]}]},
    {"name": "Toast", "active": false,
     "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0], "anchoredPosition": [0, -340], "sizeDelta": [580, 116]},
     "components": [{"type": "Image", "color": "#000000c8", "raycastTarget": false}],
     "children": [
       {"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-28, -12]},
        "components": [{"type": "Text", "text": "", "fontSize": 28, "alignment": "MiddleCenter", "bestFit": true, "minFontSize": 25}]}]}
  ]
})";

// Offsets count from a part's anchor, with y growing upwards. In the question's card the buttons
// are 210 wide and centred at 110 and -110, so yes covers x from 5 to 215 and no from -215 to -5,
// which leaves 10 units between them. On a canvas 1136 high the banner covers y from -568 to -478
// about the middle, and the rectangle, 500 high and centred at -200, covers -450 to 50, so 28
// units part the two. The toast's pivot is its lower edge: it covers -340 to -224 and lies across
// the rectangle when both show.
nlohmann::json StandinLayout() {
    // The text is parsed on the first call and kept for the rest of the process. A syntax error in
    // it therefore passes the compiler and throws a parse error here, when the overlay is first
    // made. The parser is used with its defaults, so the text may hold neither comments nor
    // trailing commas. It must also not contain a closing round bracket directly followed by a
    // double quote, as that pair would end the raw string early.
    static const nlohmann::json layout = nlohmann::json::parse(kLayout);
    // Returned by value, so the caller gets a deep copy and may change or consume it; the kept
    // tree stays as parsed for the next overlay that is built in the same process.
    return layout;
}

}  // namespace standin
