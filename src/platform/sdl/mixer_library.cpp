/*
 * Opens the mixer library on the first Get and hands out the same function table, or null, from
 * then on.
 */
#include "platform/sdl/mixer_library.h"

#include <string>

#include "platform/sdl/shared_library.h"

namespace platform {

#ifndef PINPOINT_MIXER_LIBRARY
#define PINPOINT_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0"
#endif

static const MixerLibrary* Load() {
    // Static, so the pointer returned stays valid after Load ends.
    static MixerLibrary m;
    SharedLibrary mixer(PINPOINT_MIXER_LIBRARY);
    mixer.Bind("Mix_OpenAudio", m.OpenAudio).Bind("Mix_CloseAudio", m.CloseAudio).Bind("Mix_AllocateChannels", m.AllocateChannels);
    mixer.Bind("Mix_LoadWAV_RW", m.LoadWAV_RW).Bind("Mix_FreeChunk", m.FreeChunk).Bind("Mix_PlayChannelTimed", m.PlayChannelTimed);
    mixer.Bind("Mix_HaltChannel", m.HaltChannel).Bind("Mix_Volume", m.Volume).Bind("Mix_Playing", m.Playing);
    if (mixer.ok()) return &m;
    SDL_SetError("%s", mixer.error().c_str());
    return nullptr;
}

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* loaded = Load();
    // Kept from the one loading attempt, because later SDL calls may overwrite the message; each
    // failing Get sets it again.
    static const std::string error = loaded ? "" : SDL_GetError();
    if (!loaded) SDL_SetError("%s", error.c_str());
    return loaded;
}

}  // namespace platform
