/*
 * Keeps a uniquely named temporary directory for the fixture's lifetime, fills it with text and
 * PNG files, and puts it first among the content roots of the sessions it opens.
 */
#include "support/content_folder.h"

#include <SDL.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "app/loop/command_line.h"
#include "platform/sdl/late_libraries.h"

namespace testing_support {

ContentFolder::ContentFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and the pattern then
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "pinpoint-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
}

ContentFolder::~ContentFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void ContentFolder::Write(const std::string& relative, const std::string& text) {
    auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void ContentFolder::WritePicture(const std::string& relative, int width, int height) {
    auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 60, 255));
    platform::SavePngFile(s, file.string());
    SDL_FreeSurface(s);
}

std::unique_ptr<app::Session> ContentFolder::Open(app::SessionOptions options, bool withShipped) {
    // Root order is this folder, then the caller's own roots, then the shipped data.
    options.contentRoots.insert(options.contentRoots.begin(), root_);
    if (withShipped) options.contentRoots.push_back(app::ShippedData());
    return std::make_unique<app::Session>(options);
}

}  // namespace testing_support
