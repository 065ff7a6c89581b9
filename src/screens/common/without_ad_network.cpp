/*
 * Adjusts an object at its start according to the host: with an ad network it stays as it is,
 * otherwise an empty `key` deactivates it and a set one replaces its label's text. An object with
 * a key but no text component is left alone.
 */
#include "screens/common/without_ad_network.h"

#include "core/player_notices.h"
#include "engine/class_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"

void WithoutAdNetwork::Start() {
    if (engine().host().HasAdNetwork()) return;
    if (key.empty()) {
        gameObject().SetActive(false);
        return;
    }
    // After the label's own translation (LocalizationText comes first on the object).
    if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(TableText(key));
}

static const bool registered =
    engine::Register<WithoutAdNetwork>("WithoutAdNetwork").Field("key", &WithoutAdNetwork::key).Done();
