// The bare SDL2 program the start-up and memory figures of bench/run are measured against: it
// does what the game must do at the least to show a picture, and nothing else.
//   bare_sdl window WxH [options]     a window of that size with the game's renderer choice
//                                     (accelerated with vsync, else software), one frame presented
//   bare_sdl offscreen WxH [options]  SDL's software renderer drawing one frame into a surface
// options:
//   --report-first-frame  print the game's first-frame line (app/first_frame_report.h)
//   --stay S              stay up S seconds after the frame (the window answering its events)
//   --report-memory       print "memory peak-rss-kb=N rss-kb=N" before leaving
//   --picture FILE        offscreen: decode FILE with SDL2_image (loaded for it) and draw it over
//                         the whole frame, as the least any program showing that picture does
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/first_frame_report.h"

namespace {

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

// The picture, decoded by SDL2_image, as a texture; null when it cannot be.
SDL_Texture* LoadPicture(SDL_Renderer* renderer, const char* file) {
    void* image = SDL_LoadObject("libSDL2_image-2.0.so.0");
    auto load = image ? reinterpret_cast<SDL_Surface* (*)(const char*)>(SDL_LoadFunction(image, "IMG_Load")) : nullptr;
    SDL_Surface* surface = load ? load(file) : nullptr;
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

bool PresentOneFrame(SDL_Renderer* renderer, const char* picture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (picture) {
        SDL_Texture* texture = LoadPicture(renderer, picture);
        if (!texture) {
            std::fprintf(stderr, "bare_sdl: cannot draw %s: %s\n", picture, SDL_GetError());
            return false;
        }
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_DestroyTexture(texture);
    }
    SDL_RenderPresent(renderer);
    app::FirstFramePresented();
    return true;
}

void Stay(double seconds, bool window);

// One frame, the stay, the memory line; then the renderer goes.
bool PresentAndStay(SDL_Renderer* renderer, const char* picture, double stay, bool window, bool memory) {
    const bool ok = PresentOneFrame(renderer, picture);
    if (ok) Stay(stay, window);
    if (ok && memory) std::printf("memory peak-rss-kb=%ld rss-kb=%ld\n", StatusKb("VmHWM"), StatusKb("VmRSS"));
    SDL_DestroyRenderer(renderer);
    return ok;
}

void Stay(double seconds, bool window) {
    const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        if (!window) {
            SDL_Delay(Uint32(end - now));
            continue;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, int(end - now)) && event.type == SDL_QUIT) return;
    }
}

int Usage() {
    std::fprintf(stderr, "usage: bare_sdl window|offscreen WxH [--report-first-frame] [--stay S] [--report-memory] [--picture FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    int width = 0, height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return Usage();
    double stay = 0;
    bool memory = false;
    const char* picture = nullptr;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--report-first-frame")) app::ArmFirstFrameReport();
        else if (!std::strcmp(argv[i], "--report-memory")) memory = true;
        else if (!std::strcmp(argv[i], "--stay") && i + 1 < argc) stay = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--picture") && i + 1 < argc && mode == "offscreen") picture = argv[++i];
        else return Usage();
    }

    if (mode == "window") {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
            return 1;
        }
        SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
            return 1;
        }
        const bool ok = PresentAndStay(renderer, nullptr, stay, true, memory);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return ok ? 0 : 1;
    }
    if (mode == "offscreen") {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
            return 1;
        }
        const bool ok = PresentAndStay(renderer, picture, stay, false, memory);
        SDL_FreeSurface(surface);
        return ok ? 0 : 1;
    }
    return Usage();
}
