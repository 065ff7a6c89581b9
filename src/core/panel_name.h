#pragma once
// The identities of the screen panels. Every panel registers under its name when it starts;
// screens refer to each other only through these values. Ad2Panel, IsHintPanel, ReviewPanel,
// NetConnect and UICamera have no panel.
#include <cstdint>
#include <optional>
#include <string>

enum class PanelName : std::int32_t {
    StartImage,
    StartGamePanel,
    GamePanel,
    HintPanel,
    Ad2Panel,
    WrongPanel,
    RigthtPanel,
    SolvePanel,
    IsHintPanel,
    ChoiceLevelPanel,
    QuestionPanel,
    ConfigPanel,
    SectionPanel,
    StageStrart,
    ShowSectionQuestionPanel,
    NotPanel,
    WaitPanel,
    ReviewPanel,
    NetConnect,
    UICamera,
    LogPanel,
    RcommendPanel,
    // The card that marks a chapter solved or a case closed, between the result and what follows.
    ProgressCard,
};

inline constexpr int kPanelNameCount = 23;

// The enumerator's name ("Ad2Panel"); a value outside the enumeration gives its number.
std::string ToString(PanelName name);
// The value of an enumerator's name, exactly as written.
std::optional<PanelName> PanelNameFromString(const std::string& text);
