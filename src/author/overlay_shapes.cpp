/*
 * Builds lines, rings and boxes out of plain Image rectangles. Child gives each object centred
 * anchors and a centred pivot, so a position runs from the parent's centre to the object's own.
 * Box adds the colour, and Ring, Outline and Segment arrange Boxes. AreaOutline combines these
 * under one root, which Tint can recolour as a whole. Outline makes its four sides before calling
 * ResizeOutline, which finds them by name.
 */
#include "author/overlay_shapes.h"

#include <cmath>
#include <numbers>

#include "content/answer_judge.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace author {

using engine::Vec2;

namespace {

constexpr int kRingBars = 48;  // the ring's bars meet on its line at every quarter turn

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    engine::GameObject& o = *parent.AddChild(name);
    engine::Transform& t = o.transform();
    t.isRect = true;
    t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition(at);
    t.SetSizeDelta(size);
    return o;
}

}  // namespace

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size, engine::Color color) {
    engine::GameObject& o = Child(parent, name, at, size);
    auto* image = o.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return o;
}

engine::GameObject& Ring(engine::GameObject& parent, const std::string& name, float radius, float thickness, engine::Color color) {
    engine::GameObject& ring = Child(parent, name, {0, 0}, {2 * radius, 2 * radius});
    // Bars a little longer than their chord close the gaps between them.
    const float length = 2 * radius * std::sin(std::numbers::pi_v<float> / kRingBars) + thickness;
    for (int k = 0; k < kRingBars; ++k) {
        // A bar stands upright at angle 0, on the ring's right, and is turned by its own angle, so
        // it stays along the circle. For radius 100 and thickness 4 the chord is about 13.1 and
        // the bar about 17.1 long.
        float turn = 2 * std::numbers::pi_v<float> * float(k) / kRingBars;
        engine::GameObject& bar = Box(ring, "Bar", {radius * std::cos(turn), radius * std::sin(turn)}, {thickness, length}, color);
        bar.transform().SetLocalEulerAngles({0, 0, turn * 180 / std::numbers::pi_v<float>});
    }
    return ring;
}

engine::GameObject& Outline(engine::GameObject& parent, const std::string& name, Vec2 size, float thickness, engine::Color color) {
    engine::GameObject& outline = Child(parent, name, {0, 0}, size);
    // The sides start without a size; ResizeOutline looks them up by these names, so the two lists
    // must agree. A side it does not find is skipped.
    for (const char* side : {"Left", "Right", "Bottom", "Top"}) Box(outline, side, {0, 0}, {0, 0}, color);
    ResizeOutline(outline, size, thickness);
    return outline;
}

void ResizeOutline(engine::GameObject& outline, Vec2 size, float thickness) {
    outline.transform().SetSizeDelta(size);
    auto side = [&](const char* name, Vec2 at, Vec2 extent) {
        if (engine::GameObject* o = outline.Find(name)) {
            o->transform().SetAnchoredPosition(at);
            o->transform().SetSizeDelta(extent);
        }
    };
    // For a size of 100 by 60 and thickness 4, Left is centred at x -50 and 64 high, Bottom at y
    // -30 and 104 wide: each side runs 2 past the corner, which fills the corners.
    side("Left", {-size.x / 2, 0}, {thickness, size.y + thickness});
    side("Right", {size.x / 2, 0}, {thickness, size.y + thickness});
    side("Bottom", {0, -size.y / 2}, {size.x + thickness, thickness});
    side("Top", {0, size.y / 2}, {size.x + thickness, thickness});
}

// The bar is made flat about the midpoint, then turned. From (0, 0) to (30, 40) with thickness 4
// it is 54 long, centred at (15, 20) and turned about 53 degrees. Half a thickness beyond each end
// lets neighbouring edges meet; equal ends give a small square.
engine::GameObject& Segment(engine::GameObject& parent, const std::string& name, Vec2 a, Vec2 b, float thickness, engine::Color color) {
    const Vec2 d = b - a;
    engine::GameObject& bar = Box(parent, name, (a + b) * 0.5f, {d.Length() + thickness, thickness}, color);
    bar.transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>});
    return bar;
}

engine::GameObject& AreaOutline(engine::GameObject& parent, const std::string& name, const std::vector<AnswerShape>& area, float thickness,
                                engine::Color color) {
    engine::GameObject& root = Child(parent, name, {0, 0}, {0, 0});
    // Circles and rectangles without a positive size, polygons of fewer than two points and
    // unknown kinds draw nothing.
    for (const AnswerShape& shape : area) {
        const Vec2 at{float(shape.x), float(shape.y)};
        if (shape.shape == answer::kCircle && shape.r > 0) {
            Ring(root, "Circle", float(shape.r), thickness, color).transform().SetAnchoredPosition(at);
        } else if (shape.shape == answer::kRect && shape.w > 0 && shape.h > 0) {
            Outline(root, "Rect", {float(shape.w), float(shape.h)}, thickness, color).transform().SetAnchoredPosition(at);
        } else if (shape.shape == answer::kPolygon && shape.points.size() >= 2) {
            engine::GameObject& polygon = Child(root, "Polygon", {0, 0}, {0, 0});
            for (std::size_t i = 0; i < shape.points.size(); ++i) {
                const auto& p = shape.points[i];
                // The modulo joins the last point back to the first: three points give the edges
                // 0-1, 1-2 and 2-0.
                const auto& q = shape.points[(i + 1) % shape.points.size()];
                Segment(polygon, "Edge", {float(p[0]), float(p[1])}, {float(q[0]), float(q[1])}, thickness, color);
                Box(polygon, "Corner", {float(p[0]), float(p[1])}, {thickness * 2.5f, thickness * 2.5f}, color);
            }
        }
    }
    return root;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize, engine::Color color) {
    engine::GameObject& o = Child(parent, name, at, size);
    auto* text = o.AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->color = color;
    return *text;
}

// The root is recoloured along with its descendants. Objects with neither widget, such as the root
// of an outline, are just passed through.
void Tint(engine::GameObject& root, engine::Color color) {
    if (auto* image = root.GetComponent<engine::Image>()) image->color = color;
    if (auto* text = root.GetComponent<engine::Text>()) text->color = color;
    for (auto& child : root.children()) Tint(*child, color);
}

}  // namespace author
