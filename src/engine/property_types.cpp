/*
 * Turns the JSON values of a scene file into typed fields, or fails with a message that quotes the
 * value found. Plain values are checked and stored at once; vectors and colour arrays pass through
 * Numbers, which checks the length before it reads the elements. References may name objects not
 * built yet, so DeferReference checks only the value's type now and queues the lookup on the
 * LoadContext. The context and the field to be set must therefore still be at the same address
 * when the queue runs.
 */
#include "engine/property_types.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/load_context.h"

namespace engine {

using nlohmann::json;

static float Number(const json& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, found " + v.dump());
    return v.get<float>();
}

void ReadProperty(const json& v, float& out, LoadContext& ctx) { out = Number(v, ctx); }

void ReadProperty(const json& v, double& out, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, found " + v.dump());
    out = v.get<double>();
}

// A number written as 3.0 is refused, as the JSON library keeps it as floating point. The value is
// read wide first, so 3000000000 is reported as out of range instead of being narrowed to a wrong
// int.
void ReadProperty(const json& v, int& out, LoadContext& ctx) {
    if (!v.is_number_integer()) ctx.Fail("expected a whole number, found " + v.dump());
    auto n = v.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) ctx.Fail("number out of range: " + v.dump());
    out = int(n);
}

void ReadProperty(const json& v, bool& out, LoadContext& ctx) {
    if (!v.is_boolean()) ctx.Fail("expected true or false, found " + v.dump());
    out = v.get<bool>();
}

void ReadProperty(const json& v, std::string& out, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail("expected a text, found " + v.dump());
    out = v.get<std::string>();
}

static void Numbers(const json& v, LoadContext& ctx, float* out, std::size_t n, const char* what) {
    if (!v.is_array() || v.size() != n) ctx.Fail(std::string("expected ") + what + ", found " + v.dump());
    for (std::size_t i = 0; i < n; ++i) out[i] = Number(v[i], ctx);
}

void ReadProperty(const json& v, Vec2& out, LoadContext& ctx) {
    float f[2];
    Numbers(v, ctx, f, 2, "[x, y]");
    out = {f[0], f[1]};
}

void ReadProperty(const json& v, Vec3& out, LoadContext& ctx) {
    float f[3];
    Numbers(v, ctx, f, 3, "[x, y, z]");
    out = {f[0], f[1], f[2]};
}

void ReadProperty(const json& v, Color& out, LoadContext& ctx) {
    if (v.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        std::string s = v.get<std::string>();
        unsigned value = 0;
        // The digits are checked before std::stoul runs, because it would stop quietly at the
        // first bad character or throw an error without the place in the file.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + v.dump());
        value = unsigned(std::stoul(s.substr(1), nullptr, 16));
        // Six digits get an opaque alpha appended, so both forms unpack alike: "#ff8000" becomes
        // 0xff8000ff, which gives r 1, g about 0.5, b 0, a 1.
        if (s.size() == 7) value = (value << 8) | 0xff;
        out = {float((value >> 24) & 0xff) / 255.f, float((value >> 16) & 0xff) / 255.f, float((value >> 8) & 0xff) / 255.f,
               float(value & 0xff) / 255.f};
        return;
    }
    float f[4] = {1, 1, 1, 1};
    // With three numbers f[3] keeps its 1, so the colour is opaque. Array components are taken as
    // they are, with no scaling or clamping to 0..1.
    if (v.is_array() && v.size() == 3)
        Numbers(v, ctx, f, 3, "[r, g, b]");
    else
        Numbers(v, ctx, f, 4, "[r, g, b, a] or \"#rrggbb\"");
    out = {f[0], f[1], f[2], f[3]};
}

void DeferReference(const json& v, LoadContext& ctx, const std::string& what, std::function<bool(GameObject&)> assign) {
    // A null leaves the field as it was and queues nothing.
    if (v.is_null()) return;
    if (!v.is_string()) ctx.Fail("expected a reference path, found " + v.dump());
    std::string path = v.get<std::string>();
    // The place is recorded now, since the context has moved on to other values by the time an
    // error can arise.
    std::string place = ctx.file() + ": " + ctx.where();
    GameObject* from = ctx.object;
    GameObject* root = ctx.root;
    ctx.Defer([&ctx, path, place, from, root, what, assign] {
        GameObject* savedObject = ctx.object;
        GameObject* savedRoot = ctx.root;
        // The path is resolved with the object and root that were current when it was read, then
        // the context gets its own back.
        ctx.object = from;
        ctx.root = root;
        GameObject* target = ctx.Resolve(path);
        ctx.object = savedObject;
        ctx.root = savedRoot;
        if (!target) throw SceneError(place + ": reference \"" + path + "\" resolves to nothing");
        if (!assign(*target)) throw SceneError(place + ": \"" + path + "\" has no " + what);
    });
}

void ReadProperty(const json& v, GameObject*& out, LoadContext& ctx) {
    // An address is never null, so this assign cannot report a missing component; only a path that
    // resolves to nothing fails.
    DeferReference(v, ctx, "object", [&out](GameObject& o) { return (out = &o) != nullptr; });
}

void ReadProperty(const json& v, Transform*& out, LoadContext& ctx) {
    DeferReference(v, ctx, "transform", [&out](GameObject& o) { return (out = &o.transform()) != nullptr; });
}

}  // namespace engine
