/*
 * The coroutine waits first and checks afterwards, so a notice can stay up for nearly ten seconds;
 * an unset one is skipped.
 */
#include "screens/prompts/inter.h"

#include "engine/engine.h"
#include "engine/game_object.h"

engine::Routine Inter::Refresh() {
    for (;;) {
        co_await engine::WaitForSeconds{10};
        if (notNet && notNet->activeInHierarchy()) notNet->SetActive(false);
    }
}

static const bool registered = engine::Register<Inter>("Inter").Field("notNet", &Inter::notNet).Routine("Refresh", &Inter::Refresh).Done();
