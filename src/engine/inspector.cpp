/*
 * Holds what the game registers for the script driver: report fields, target resolvers and a
 * picture mapper. Each store is a function-local static built on first use, so registering from
 * another file's static initializer works in any initialization order.
 */
#include "engine/inspector.h"

namespace engine {

static std::vector<std::pair<std::string, Inspector::Field>>& Fields() {
    static std::vector<std::pair<std::string, Inspector::Field>> f;
    return f;
}

static std::vector<Inspector::TargetResolver>& Resolvers() {
    static std::vector<Inspector::TargetResolver> r;
    return r;
}

void Inspector::AddField(const std::string& name, Field field) {
    for (auto& [n, f] : Fields())
        if (n == name) {
            // A name added twice keeps its first position and takes the new function.
            f = std::move(field);
            return;
        }
    Fields().emplace_back(name, std::move(field));
}

void Inspector::AddTargetResolver(TargetResolver resolver) { Resolvers().push_back(std::move(resolver)); }

const std::vector<std::pair<std::string, Inspector::Field>>& Inspector::fields() { return Fields(); }

GameObject* Inspector::ResolveTarget(Engine& engine, const std::string& name) {
    for (auto& r : Resolvers())
        if (GameObject* o = r(engine, name)) return o;
    return nullptr;
}

static Inspector::PictureMapper& Mapper() {
    static Inspector::PictureMapper m;
    return m;
}

void Inspector::SetPictureMapper(PictureMapper mapper) { Mapper() = std::move(mapper); }

std::optional<std::pair<float, float>> Inspector::PictureToWorld(Engine& engine, float x, float y) {
    // Calling an empty std::function throws, so without a mapper the answer is nullopt.
    return Mapper() ? Mapper()(engine, x, y) : std::nullopt;
}

}  // namespace engine
