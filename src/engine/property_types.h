#pragma once
// Readers of the property values a scene file may set: numbers, texts, vectors, colours,
// references to objects and components (by path), and lists of those.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Component;
class GameObject;
class LoadContext;
class Transform;

void ReadProperty(const nlohmann::json& v, float& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, double& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, int& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, bool& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, std::string& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, Vec2& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, Vec3& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, Color& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, GameObject*& out, LoadContext& ctx);
void ReadProperty(const nlohmann::json& v, Transform*& out, LoadContext& ctx);

// Resolves a reference path once the whole file is built; `assign` returns false when the
// object found has no fitting component.
void DeferReference(const nlohmann::json& v, LoadContext& ctx, const std::string& what,
                    std::function<bool(GameObject&)> assign);

template <class T, class G> T* ComponentOf(G& object) { return object.template GetComponent<T>(); }

template <class T>
    requires std::is_base_of_v<Component, T>
void ReadProperty(const nlohmann::json& v, T*& out, LoadContext& ctx) {
    DeferReference(v, ctx, "a component of the wanted kind", [&out](GameObject& o) { return (out = ComponentOf<T>(o)) != nullptr; });
}

template <class T> void ReadProperty(const nlohmann::json& v, std::vector<T>& out, LoadContext& ctx);

}  // namespace engine
