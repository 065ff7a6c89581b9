/*
 * Builds the error for the header's lookup templates from the object's path and the class name.
 */
#include "screens/common/screen_lookup.h"

#include <stdexcept>

namespace Varo {

void ThrowMissingComponent(const engine::GameObject& object, const std::string& className) {
    throw std::runtime_error(object.path() + " has no " + className);
}

}  // namespace Varo
