#pragma once
// Where the engine's own component classes run in the execution order: Awake, Start and Update
// run lower numbers first, and every Awake of a scene load runs before any Start. A game hands
// the engine the places of its own classes as it registers them (`.Order(n)`); classes given
// none run at Default, in scene order.
namespace engine::order {

inline constexpr int Canvas = -1000;  // the canvas lays out the screen before anything reads it
inline constexpr int Layout = -900;   // rectangles fitted to their parents, after the canvas, before readers
inline constexpr int Default = 0;

}  // namespace engine::order
