/*
 * Keeps the program-wide table of component classes and answers lookups by name or C++ type. Add
 * fills an entry; questions about order, methods, properties or ancestry start at one entry and
 * climb through base() until something answers or the chain ends. Nothing here removes an entry,
 * so pointers to entries can be kept.
 */
#include "engine/class_registry.h"

#include <stdexcept>

namespace engine {

namespace {
struct Tables {
    // Owns the entries; byType only points into them.
    std::map<std::string, std::unique_ptr<ComponentClass>> byName;
    std::map<std::type_index, ComponentClass*> byType;
};
Tables& tables() {
    static Tables t;  // built during static initialisation, by whichever class registers first
    return t;
}
}  // namespace

ComponentClass& ComponentClass::Add(std::string name, std::type_index type) {
    auto& t = tables();
    auto& slot = t.byName[name];
    // A repeated name reuses its entry, so pointers handed out earlier stay valid.
    if (!slot) slot = std::make_unique<ComponentClass>();
    slot->name = std::move(name);
    slot->type = type;
    t.byType[type] = slot.get();
    return *slot;
}

const ComponentClass* ComponentClass::Find(const std::string& name) {
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ComponentClass* ComponentClass::Find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

void ComponentClass::ThrowUnregistered(const char* type) {
    throw std::logic_error(std::string("component class not registered: ") + type);
}

// An unregistered base also gives null, ending the climb just as reaching Component does.
const ComponentClass* ComponentClass::base() const {
    if (baseType == std::type_index(typeid(Component))) return nullptr;
    return Find(baseType);
}

// The nearest own order wins: none here and -900 on the base gives -900.
int ComponentClass::order() const {
    for (const ComponentClass* c = this; c; c = c->base())
        if (c->ownOrder) return *c->ownOrder;
    return 0;
}

const NamedMethod* ComponentClass::FindMethod(const std::string& method) const {
    for (const ComponentClass* c = this; c; c = c->base()) {
        auto it = c->methods.find(method);
        if (it != c->methods.end()) return &it->second;
    }
    return nullptr;
}

const PropertySetter* ComponentClass::FindProperty(const std::string& property) const {
    for (const ComponentClass* c = this; c; c = c->base()) {
        auto it = c->properties.find(property);
        if (it != c->properties.end()) return &it->second;
    }
    return nullptr;
}

bool ComponentClass::IsA(const ComponentClass& other) const {
    for (const ComponentClass* c = this; c; c = c->base())
        if (c == &other) return true;
    return false;
}

}  // namespace engine
