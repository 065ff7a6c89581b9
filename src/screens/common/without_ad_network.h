#pragma once
// On the parts of a screen that speak of ads: where no ad network serves the game (a desktop's
// window, a web page), an ad frame is left out altogether, and a label that offers the answer
// for a video (`key` set) reads that key's text instead ("Show the answer").
#include <string>

#include "engine/component.h"

class WithoutAdNetwork : public engine::Component {
public:
    std::string key;  // empty: the object is left out; else the table key its label reads

    void Start() override;
};
