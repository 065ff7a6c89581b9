/*
 * Moves the notice and hides it in one method, which is also registered so that it can be called
 * by name.
 */
#include "screens/prompts/net_connect.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void NetConnect::ShowRecommend() {
    // Without a start anchor a null parent is passed, instead of reading through the unset
    // pointer.
    gameObject().SetParent(startPos ? &startPos->gameObject() : nullptr, false);
    gameObject().SetActive(false);
}

static const bool registered = engine::Register<NetConnect>("NetConnect")
                                   .Field("startPos", &NetConnect::startPos)
                                   .Field("endPos", &NetConnect::endPos)
                                   .Method("ShowRecommend", &NetConnect::ShowRecommend)
                                   .Done();
