#pragma once
// Walks the scene in drawing order (hierarchy order, later siblings on top) and lists what a
// renderer draws: images and texts with their world corners, their colour times the alphas of
// the canvas groups above them, and the clip rectangle of the masks above them.
#include "platform/renderer.h"

namespace engine {

class Scene;

platform::DrawList BuildDrawList(const Scene& scene, int screenWidth, int screenHeight);

}  // namespace engine
