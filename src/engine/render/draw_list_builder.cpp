/*
 * Flattens the object tree into a list of quads and texts, in the order they are to be drawn. Walk
 * goes down depth first, adding an object's own items before those of its children, so children
 * land on top. Alpha and clip are passed by value: what a group or mask changes reaches its own
 * subtree and leaves its siblings alone. Branches that cannot show, being inactive, fully
 * transparent or clipped to nothing, are cut off early.
 */
#include "engine/render/draw_list_builder.h"

#include <algorithm>

#include "engine/scene.h"
#include "base/content_limits.h"
#include "base/utf8.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"
#include "engine/widgets/text.h"

namespace engine {

namespace {

// The part of a text any screen can show: its first code points up to the shown-text limit. A
// megabyte of question text is laid out and drawn no further than a screenful.
std::string ShownPart(const std::string& text) { return std::string(utf8::ShownPrefix(text, platform::limits::kShownText)); }

// Goes round the rectangle from its minimum corner: (min, min), (max, min), (max, max), (min, max)
// in local axes. World z is dropped.
std::array<platform::Point, 4> Corners(const Transform& t) {
    Vec2 min = t.rectMin(), size = t.rectSize();
    const Vec3 local[4] = {{min.x, min.y, 0}, {min.x + size.x, min.y, 0}, {min.x + size.x, min.y + size.y, 0}, {min.x, min.y + size.y, 0}};
    std::array<platform::Point, 4> out;
    for (int i = 0; i < 4; ++i) {
        Vec3 w = t.TransformPoint(local[i]);
        out[std::size_t(i)] = {w.x, w.y};
    }
    return out;
}

// Clips are upright rectangles, so a rotated mask clips to the bounding box of its corners, which
// is larger than the mask itself. With corners spanning x 0 to 100 and an outer clip from 50 to
// 200, the result is 50 to 100. Rectangles that don't meet come out with right below left, or top
// below bottom, which Empty recognises.
platform::Clip Intersect(const platform::Clip& clip, const std::array<platform::Point, 4>& corners) {
    platform::Clip c;
    c.enabled = true;
    c.left = c.right = corners[0].x;
    c.bottom = c.top = corners[0].y;
    for (auto& p : corners) {
        c.left = std::min(c.left, p.x);
        c.right = std::max(c.right, p.x);
        c.bottom = std::min(c.bottom, p.y);
        c.top = std::max(c.top, p.y);
    }
    if (clip.enabled) {
        c.left = std::max(c.left, clip.left);
        c.right = std::min(c.right, clip.right);
        c.bottom = std::max(c.bottom, clip.bottom);
        c.top = std::min(c.top, clip.top);
    }
    return c;
}

platform::DrawItem ItemOf(platform::DrawItem::Kind kind, const std::array<platform::Point, 4>& corners, Color color, float alpha,
                         const platform::Clip& clip) {
    platform::DrawItem item;
    item.kind = kind;
    item.corners = corners;
    item.color = {color.r, color.g, color.b, color.a * alpha};
    item.clip = clip;
    return item;
}

// A clip that is not enabled limits nothing, so it never counts as empty.
bool Empty(const platform::Clip& c) { return c.enabled && (c.right <= c.left || c.top <= c.bottom); }

void Walk(const GameObject& o, float alpha, platform::Clip clip, platform::DrawList& out) {
    if (!o.activeSelf() || o.destroyed) return;
    // Nested groups multiply: 0.5 inside 0.5 leaves 0.25. A disabled group has no effect.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
    if (alpha <= 0) return;  // nothing below a transparent group shows
    const Transform& t = o.transform();
    auto* mask = o.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    // An object without a rectangle draws nothing and cannot mask, but its children are still
    // walked.
    if (t.isRect) {
        std::array<platform::Point, 4> corners;
        // The corners are worked out when first needed and shared by all items of the object and
        // its mask.
        bool haveCorners = false;
        for (auto& c : o.components()) {
            if (c->destroyed || !c->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get())) {
                // A hidden mask graphic is left out of the list, yet the mask still clips the
                // children below.
                if (masking && !mask->showMaskGraphic) continue;
                if (image->color.a * alpha <= 0) continue;
                if (!haveCorners) corners = Corners(t), haveCorners = true;
                // The clip here is still the one from above, so an object's own image and text are
                // not cut by its own mask.
                platform::DrawItem item = ItemOf(platform::DrawItem::Kind::Quad, corners, image->color, alpha, clip);
                if (image->sprite) item.imageFile = image->sprite->file, item.renditions = image->sprite->renditions;
                out.items.push_back(std::move(item));
            } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                if (text->text().empty() || text->color.a * alpha <= 0) continue;
                if (!haveCorners) corners = Corners(t), haveCorners = true;
                platform::DrawItem item = ItemOf(platform::DrawItem::Kind::Text, corners, text->color, alpha, clip);
                item.text = ShownPart(text->text());
                Vec2 size = t.rectSize();
                item.width = size.x;
                item.height = size.y;
                item.fontSize = text->fontSize();
                item.align = text->alignment;
                item.wrap = text->wrap;
                item.minFontSize = text->ShrinkLimit();
                out.items.push_back(std::move(item));
            }
        }
        if (masking) {
            // Narrowed only after the object's own items are listed. An empty result ends the
            // branch, since no child could show through it.
            clip = Intersect(clip, haveCorners ? corners : Corners(t));
            if (Empty(clip)) return;
        }
    }
    for (auto& child : o.children()) Walk(*child, alpha, clip, out);
}

}  // namespace

platform::DrawList BuildDrawList(const Scene& scene, int screenWidth, int screenHeight) {
    platform::DrawList list;
    list.screenWidth = screenWidth;
    list.screenHeight = screenHeight;
    for (auto& root : scene.roots()) Walk(*root, 1.0f, {}, list);
    return list;
}

}  // namespace engine
