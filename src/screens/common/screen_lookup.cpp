#include "screens/common/screen_lookup.h"

#include <stdexcept>

namespace Varo {

void ThrowMissingChild(const engine::GameObject& owner, const std::string& path) {
    throw std::runtime_error(owner.path() + "/" + path + " does not exist");
}

void ThrowMissingComponent(const engine::GameObject& object, const std::string& className) {
    throw std::runtime_error(object.path() + " has no " + className);
}

}  // namespace Varo
