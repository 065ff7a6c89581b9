#pragma once
// SDL2_mixer, loaded when the first audio device opens rather than linked: the mixer brings two
// dozen codec libraries with it, which cost every start of the game milliseconds and megabytes
// before its first frame, and runs without sound (the script driver) never need them.
#include "platform/sdl/sdl_includes.h"

namespace platform {

struct MixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
    void (*CloseAudio)();
    int (*AllocateChannels)(int channels);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*HaltChannel)(int channel);
    int (*Volume)(int channel, int volume);
    int (*Playing)(int channel);

    // The loaded library (kept for the life of the process), or null with SDL_GetError saying why.
    static const MixerLibrary* Get();
};

}  // namespace platform
