/*
 * Hides the tutorial overlay by deactivating its own game object, whether tapped or closed by
 * name.
 */
#include "play/varo_tutorial.h"

#include "engine/class_registry.h"
#include "engine/game_object.h"

namespace Varo {

void VaroTutorial::Close() { gameObject().SetActive(false); }

static const bool registered = engine::Register<VaroTutorial>("VaroTutorial").Method("Close", &VaroTutorial::Close).Done();

}  // namespace Varo
