/*
 * Rewrites a label's text with no-break spaces, once in Start and again on each dirty callback.
 * Setting the text triggers that callback, so SetMyText has to leave a text without plain spaces
 * alone.
 */
#include "content/text_help.h"

#include <stdexcept>

#include "engine/class_registry.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"

void TextHelp::Start() {
    mytext = gameObject().GetComponent<engine::Text>();
    if (!mytext) throw std::runtime_error("TextHelp on " + gameObject().path() + " has no Text");
    // The callback holds only a weak pointer to the component's own handle, which expires with the
    // component, so a late call does nothing.
    mytext->RegisterDirtyCallback([self = std::weak_ptr<TextHelp*>(self_)] {
        if (auto alive = self.lock()) (*alive)->SetMyText();
    });
    SetMyText();  // the text laid out in the scene changed before anyone listened
}

void TextHelp::SetMyText() {
    const std::string& text = mytext->text();
    if (text.find(' ') == std::string::npos) return;
    std::string joined;
    for (char c : text) {
        // Comparing single bytes is enough in UTF-8, where the space byte never occurs inside a
        // longer character.
        if (c == ' ')
            joined += no_breaking_space;
        else
            joined += c;
    }
    mytext->SetText(joined);  // runs this again, which finds no space
}

static const bool registered = engine::Register<TextHelp>("TextHelp").Method("SetMyText", &TextHelp::SetMyText).Done();
