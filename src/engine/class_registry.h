#pragma once
// The table of component classes: how to make one, where it runs in the execution order, the
// properties a scene file may set, and its named methods. Named methods are the one mechanism
// behind button bindings in scene files, delayed calls, routines and messages.
//
//   static const bool registered = engine::Register<GdtAd>("GdtAd")
//       .Order(order::Bridges)
//       .Field("App_ID", &GdtAd::App_ID)
//       .Method("InitBanner", &GdtAd::InitBanner)
//       .Routine("Wait", &GdtAd::Wait)
//       .Done();
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/property_types.h"

namespace engine {

class LoadContext;

struct NamedMethod {
    std::function<void(Component&)> call;         // a plain method
    std::function<Routine(Component&)> routine;   // or a routine, started by name
};

using PropertySetter = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;

class ComponentClass {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(Component);
    std::optional<int> ownOrder;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, PropertySetter> properties;
    std::map<std::string, NamedMethod> methods;

    // Lower runs earlier: Awake, Start and Update follow it. A class without its own order
    // takes its base class's. Resolved on use, since classes register in any order.
    int order() const;
    const ComponentClass* base() const;

    const NamedMethod* FindMethod(const std::string& name) const;
    const PropertySetter* FindProperty(const std::string& name) const;
    bool IsA(const ComponentClass& other) const;

    static const ComponentClass* Find(const std::string& name);
    static const ComponentClass* Find(std::type_index type);
    template <class T> static const ComponentClass& Of() {
        const ComponentClass* c = Find(typeid(T));
        if (!c) ThrowUnregistered(typeid(T).name());
        return *c;
    }
    static ComponentClass& Add(std::string name, std::type_index type);

private:
    [[noreturn]] static void ThrowUnregistered(const char* type);
};

template <class T, class Base = Component>
class ClassBuilder {
public:
    explicit ClassBuilder(ComponentClass& c) : c_(c) {}

    ClassBuilder& Order(int order) {
        c_.ownOrder = order;
        return *this;
    }
    template <class U, class V> ClassBuilder& Field(const std::string& name, V U::*member) {
        c_.properties[name] = [member](Component& c, const nlohmann::json& v, LoadContext& ctx) {
            ReadProperty(v, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }
    // A property with its own reader.
    ClassBuilder& Property(const std::string& name, std::function<void(T&, const nlohmann::json&, LoadContext&)> set) {
        c_.properties[name] = [set](Component& c, const nlohmann::json& v, LoadContext& ctx) { set(static_cast<T&>(c), v, ctx); };
        return *this;
    }
    template <class U> ClassBuilder& Method(const std::string& name, void (U::*fn)()) {
        c_.methods[name].call = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    template <class U> ClassBuilder& Routine(const std::string& name, engine::Routine (U::*fn)()) {
        c_.methods[name].routine = [fn](Component& c) { return (static_cast<T&>(c).*fn)(); };
        return *this;
    }
    bool Done() const { return true; }

private:
    ComponentClass& c_;
};

template <class T, class Base = Component>
ClassBuilder<T, Base> Register(const std::string& name) {
    ComponentClass& c = ComponentClass::Add(name, typeid(T));
    c.baseType = typeid(Base);
    if constexpr (!std::is_abstract_v<T>) c.create = [] { return std::make_unique<T>(); };
    return ClassBuilder<T, Base>(c);
}

}  // namespace engine
