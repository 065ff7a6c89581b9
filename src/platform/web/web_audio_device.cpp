/*
 * Hands each call straight to the page's Module.webAudio, with the source's address as its key, so
 * the C++ side keeps no playback state.
 */
#include "platform/web/web_audio_device.h"

#include <cstdint>

#include "platform/web/web_includes.h"

EM_JS(void, pp_audio_play, (double source, const char* file, int loop, float volume), {
    Module.webAudio.play(source, UTF8ToString(file), loop != 0, volume);
});
EM_JS(void, pp_audio_volume, (double source, float volume), { Module.webAudio.volume(source, volume); });
EM_JS(void, pp_audio_stop, (double source), { Module.webAudio.stop(source); });

namespace platform {

// A double holds integers exactly up to 2^53, so Play, SetVolume and Stop reach the same page
// entry for the same pointer.
static double SourceId(const void* source) { return double(reinterpret_cast<std::uintptr_t>(source)); }

void WebAudioDevice::Play(const void* source, const std::string& clipFile, bool loop, float volume) {
    pp_audio_play(SourceId(source), clipFile.c_str(), loop ? 1 : 0, volume);
}
void WebAudioDevice::SetVolume(const void* source, float volume) { pp_audio_volume(SourceId(source), volume); }
void WebAudioDevice::Stop(const void* source) { pp_audio_stop(SourceId(source)); }

}  // namespace platform
