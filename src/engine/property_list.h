#pragma once
// Lists of property values: a JSON array, each element read as the element type.
#include <nlohmann/json.hpp>

#include "engine/load_context.h"
#include "engine/property_types.h"

namespace engine {

template <class T> void ReadProperty(const nlohmann::json& v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list, found " + v.dump());
    out.assign(v.size(), T{});
    for (std::size_t i = 0; i < v.size(); ++i) {
        ctx.Push(std::to_string(i));
        ReadProperty(v[i], out[i], ctx);
        ctx.Pop();
    }
}

}  // namespace engine
