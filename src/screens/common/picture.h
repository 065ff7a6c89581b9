#pragma once
// Shows a picture resource on an image. A missing picture changes nothing: the image keeps
// what it showed.
#include <string>

namespace engine {
class Engine;
class Image;
}  // namespace engine

namespace Varo {

void ShowPicture(engine::Engine& engine, engine::Image& image, const std::string& path);

}  // namespace Varo
