// The bare SDL2 program the start-up and memory figures of bench/run are measured against: it
// does what the game must do at the least to show a picture, and nothing else.
//   bare_sdl window WxH [options]     a window of that size with the game's renderer choice
//                                     (accelerated with vsync, else software), one frame presented
//   bare_sdl offscreen WxH [options]  SDL's software renderer drawing one frame into a surface
// options:
//   --report-first-frame  print the game's first-frame line (probes/first_frame_report.h)
//   --stay S              stay up S seconds after the frame (the window answering its events)
//   --report-memory       print "memory peak-rss-kb=N rss-kb=N" before leaving
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "probes/first_frame_report.h"

namespace {

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    return -1;
}

void Stay(double seconds, bool window);

// One cleared frame, the stay, the memory line; then the renderer goes.
void PresentAndStay(SDL_Renderer* renderer, double stay, bool window, bool memory) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    app::FirstFramePresented();
    Stay(stay, window);
    if (memory) std::printf("memory peak-rss-kb=%ld rss-kb=%ld\n", StatusKb("VmHWM"), StatusKb("VmRSS"));
    SDL_DestroyRenderer(renderer);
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
    std::fprintf(stderr, "usage: bare_sdl window|offscreen WxH [--report-first-frame] [--stay S] [--report-memory]\n");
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
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--report-first-frame")) app::ArmFirstFrameReport();
        else if (!std::strcmp(argv[i], "--report-memory")) memory = true;
        else if (!std::strcmp(argv[i], "--stay") && i + 1 < argc) stay = std::atof(argv[++i]);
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
        PresentAndStay(renderer, stay, true, memory);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    if (mode == "offscreen") {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
            return 1;
        }
        PresentAndStay(renderer, stay, false, memory);
        SDL_FreeSurface(surface);
        return 0;
    }
    return Usage();
}
