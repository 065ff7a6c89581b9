#include "platform/sdl/mixer_library.h"

#include <string>

namespace platform {

#ifndef PINPOINT_MIXER_LIBRARY
#define PINPOINT_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

template <class F> static bool Bind(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

static const MixerLibrary* Load() {
    void* library = SDL_LoadObject(PINPOINT_MIXER_LIBRARY);
    if (!library) return nullptr;
    static MixerLibrary mixer;
    const bool all = Bind(library, "Mix_OpenAudio", mixer.OpenAudio) && Bind(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                     Bind(library, "Mix_AllocateChannels", mixer.AllocateChannels) && Bind(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                     Bind(library, "Mix_FreeChunk", mixer.FreeChunk) && Bind(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                     Bind(library, "Mix_HaltChannel", mixer.HaltChannel) && Bind(library, "Mix_Volume", mixer.Volume) &&
                     Bind(library, "Mix_Playing", mixer.Playing);
    if (!all) {
        const std::string missing = SDL_GetError();
        SDL_UnloadObject(library);
        SDL_SetError("%s: %s", PINPOINT_MIXER_LIBRARY, missing.c_str());
        return nullptr;
    }
    return &mixer;
}

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* loaded = Load();
    static const std::string error = loaded ? "" : SDL_GetError();
    if (!loaded) SDL_SetError("%s", error.c_str());
    return loaded;
}

}  // namespace platform
