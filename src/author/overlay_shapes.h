#pragma once
// The few shapes the author overlay draws with plain engine widgets: rings of short bars,
// rectangle outlines, filled boxes and labels, each a child laid out from its parent's centre.
#include <string>
#include <vector>

#include "content/level_records.h"
#include "engine/math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace author {

// A box of `size` centred at `at` (parent units), filled with `color`; no taps hit it.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Color color);
// A ring of `radius` (to the middle of its line) about the parent's centre.
engine::GameObject& Ring(engine::GameObject& parent, const std::string& name, float radius, float thickness, engine::Color color);
// The outline of a rectangle of `size` about the parent's centre.
engine::GameObject& Outline(engine::GameObject& parent, const std::string& name, engine::Vec2 size, float thickness, engine::Color color);
void ResizeOutline(engine::GameObject& outline, engine::Vec2 size, float thickness);
// A line of `thickness` from `a` to `b` (parent units).
engine::GameObject& Segment(engine::GameObject& parent, const std::string& name, engine::Vec2 a, engine::Vec2 b, float thickness,
                            engine::Color color);
// The outlines of an answer area's shapes, in the parent's units about its centre: circles,
// rectangles and polygons as the level file gives them.
engine::GameObject& AreaOutline(engine::GameObject& parent, const std::string& name, const std::vector<AnswerShape>& area, float thickness,
                                engine::Color color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size, float fontSize,
                    engine::Color color);
// Colours every widget of a subtree.
void Tint(engine::GameObject& root, engine::Color color);

}  // namespace author
