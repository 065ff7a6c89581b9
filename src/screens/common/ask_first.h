#pragma once
// A question the game asks before an action that cannot be taken back ("open every chapter
// now?"): the object shows over its screen; its yes button is bound in the scene to the
// action, its no button (and the back key) to Decline.
#include "engine/component.h"

class AskFirst : public engine::Component {
public:
    void Ask();
    void Decline();
    bool Asking() const;
};
