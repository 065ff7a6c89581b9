/*
 * Swaps a label's key for its value in the language table once, in Start, so the table must be
 * filled before that and a later language change does not reach the label.
 */
#include "content/localization_text.h"

#include <stdexcept>

#include "content/localization_manager.h"
#include "engine/class_registry.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"

void LocalizationText::Start() {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) throw std::runtime_error("LocalizationText on " + gameObject().path() + " has no Text");
    label->SetText(LocalizationManager::GetInstance().GetValue(label->text()).value_or(std::string()));
}

static const bool registered = engine::Register<LocalizationText>("LocalizationText").Done();
