#pragma once
// Keeps a label from breaking lines at spaces: every time the label's text or layout changes,
// its spaces become no-break spaces.
#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Text;
}

class TextHelp : public engine::Component {
public:
    static inline const std::string no_breaking_space = "\u00A0";

    engine::Text* mytext = nullptr;

    void Start() override;
    void SetMyText();

private:
    // The label may outlive this component; its callback checks that we are still here.
    std::shared_ptr<TextHelp*> self_ = std::make_shared<TextHelp*>(this);
};
