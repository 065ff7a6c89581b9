/*
 * Converts panel names to text and back through one array indexed by the enumerator's value.
 */
#include "core/panel_name.h"

// The order must match the enumeration exactly. A name left out would shift those after it and
// leave a null last entry.
static const char* const kNames[kPanelNameCount] = {
    "StartImage",  "StartGamePanel", "GamePanel",   "HintPanel",    "Ad2Panel",    "WrongPanel",
    "RigthtPanel", "SolvePanel",     "IsHintPanel", "ChoiceLevelPanel", "QuestionPanel", "ConfigPanel",
    "SectionPanel", "StageStrart",   "ShowSectionQuestionPanel", "NotPanel", "WaitPanel", "ReviewPanel",
    "NetConnect",  "UICamera",       "LogPanel",    "RcommendPanel", "ProgressCard",
};

std::string ToString(PanelName name) {
    int i = int(name);
    return i >= 0 && i < kPanelNameCount ? kNames[i] : std::to_string(i);
}

std::optional<PanelName> PanelNameFromString(const std::string& text) {
    for (int i = 0; i < kPanelNameCount; ++i)
        if (text == kNames[i]) return PanelName(i);
    return std::nullopt;
}
