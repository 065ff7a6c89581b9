/*
 * Binds the two buttons at start; the review button consults the manager's isShow flag to decide
 * whether the store page still has to open.
 */
#include "screens/prompts/review_panel.h"

#include "core/person_data.h"
#include "core/ui_game_manager.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "screens/common/screen_lookup.h"

void ReviewPanel::Start() {
    Varo::BindButton(*this, "bg/NoThanksBtn", &ReviewPanel::OnNoThanksBtn);
    Varo::BindButton(*this, "bg/ReviewBtn", &ReviewPanel::OnReviewBtn);
    gameObject().SetActive(false);
}

void ReviewPanel::OnNoThanksBtn() { gameObject().SetActive(false); }

void ReviewPanel::OnReviewBtn() {
    UIGameManager& m = UIGameManager::Instance();
    if (m.isShow == 0) {  // the store page opens once
        m.Comment();
        // The test above reads this field and not the preferences, so both have to be written.
        m.isShow = 1;
        engine().prefs().SetInt(PersonData::isShow, 1);
    }
    // Runs on either path, so once the flag is set a press on the review button just dismisses the
    // prompt.
    gameObject().SetActive(false);
}

static const bool registered = engine::Register<ReviewPanel>("ReviewPanel")
                                   .Field("num", &ReviewPanel::num)
                                   .Method("OnNoThanksBtn", &ReviewPanel::OnNoThanksBtn)
                                   .Method("OnReviewBtn", &ReviewPanel::OnReviewBtn)
                                   .Done();
