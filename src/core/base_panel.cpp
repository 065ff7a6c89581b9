#include "core/base_panel.h"

#include "engine/class_registry.h"
#include "content/execution_order.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas_group.h"

void BasePanel::Start() { Group(); }

engine::CanvasGroup& BasePanel::Group() {
    // A group laid out on the panel in the scene is the panel's group; a second one would be
    // invisible to whoever reads the first.
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    return *canvasGroup;
}

void BasePanel::Show() {
    isShow = true;
    Group().alpha = 1;
    Group().blocksRaycasts = true;
}

void BasePanel::Hide() {
    isShow = false;
    Group().alpha = 0;
    Group().blocksRaycasts = false;
}

// Show and Hide by name: controls of the scene open panels that no operation of the game opens
// (the game screen's log button).
static const bool registered = engine::Register<BasePanel>("BasePanel")
                                   .Order(order::Panels)
                                   .Method("Show", &BasePanel::Show)
                                   .Method("Hide", &BasePanel::Hide)
                                   .Done();
