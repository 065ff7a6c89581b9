/*
 * Hides its object once at start and again on each press of the close button, which Start binds by
 * its path.
 */
#include "screens/prompts/ad2_panel.h"

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "screens/common/screen_lookup.h"

void Ad2Panel::Start() {
    Varo::BindButton(*this, "bg/CloseBtn", &Ad2Panel::OnCloseBtn);
    gameObject().SetActive(false);
}

void Ad2Panel::OnCloseBtn() { gameObject().SetActive(false); }

static const bool registered = engine::Register<Ad2Panel>("Ad2Panel").Method("OnCloseBtn", &Ad2Panel::OnCloseBtn).Done();
