#pragma once
// A label translated once, when it starts: its text, as laid out in the scene, is the key, and
// the language table's value replaces it (an unknown key leaves the label empty).
#include "engine/component.h"

class LocalizationText : public engine::Component {
public:
    void Start() override;
};
