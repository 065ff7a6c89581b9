/*
 * Keeps no state of its own: the object's active flag is the question's state, and Asking also
 * needs the parents to be active.
 */
#include "screens/common/ask_first.h"

#include "engine/class_registry.h"
#include "engine/game_object.h"

void AskFirst::Ask() { gameObject().SetActive(true); }

void AskFirst::Decline() { gameObject().SetActive(false); }

bool AskFirst::Asking() const { return gameObject().activeInHierarchy(); }

static const bool registered =
    engine::Register<AskFirst>("AskFirst").Method("Ask", &AskFirst::Ask).Method("Decline", &AskFirst::Decline).Done();
