#pragma once
// SDL2_mixer, loaded when the first audio device opens rather than linked: the mixer brings two
// dozen codec libraries with it, which cost every start of the game milliseconds and megabytes
// before its first frame, and runs without sound (the script driver) never need them.
#include "platform/sdl/sdl_includes.h"

namespace platform {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_Playing) Playing;

    // The loaded library (kept for the life of the process), or null with SDL_GetError saying why.
    static const MixerLibrary* Get();
};

}  // namespace platform
