/*
 * Plays generated WAV clips through SdlAudioDevice on SDL's dummy driver and checks what it
 * reports about playing state and volume. Sounds are keyed by the address of a source object, so
 * the tests use plain ints whose values don't matter. The fixture sets the driver variable before
 * a test builds its device, and that order has to stay, because the last test swaps in a driver
 * that doesn't exist.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/sdl_test_support.h"

namespace {

class SdlAudio : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        clip_ = dir_.File("tone.wav");
        // At 22050 samples a second this clip lasts one second.
        sdltest::WriteWav(clip_, 22050);
    }
    // Puts the dummy driver back after the test that names a missing one, so the setting doesn't
    // leak into later tests.
    void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    sdltest::TempDir dir_;
    std::string clip_;
};

TEST_F(SdlAudio, LoopingClipPlaysUntilStopped) {
    platform::SdlAudioDevice audio;
    ASSERT_FALSE(audio.Silent());
    int music = 0;
    audio.Play(&music, clip_, true, 0.5f);
    EXPECT_TRUE(audio.IsPlaying(&music));
    EXPECT_FLOAT_EQ(audio.Volume(&music), 0.5f);
    audio.Stop(&music);
    EXPECT_FALSE(audio.IsPlaying(&music));
}

TEST_F(SdlAudio, VolumeChangesAtOnceAndIsKeptInRange) {
    platform::SdlAudioDevice audio;
    int music = 0;
    audio.Play(&music, clip_, true, 1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(&music), 1.0f);
    audio.SetVolume(&music, 0.25f);
    EXPECT_FLOAT_EQ(audio.Volume(&music), 0.25f);
    // Out-of-range volumes go to the nearest end, 3 to 1 and -1 to 0, and NaN counts as 0.
    audio.SetVolume(&music, 3.0f);
    EXPECT_FLOAT_EQ(audio.Volume(&music), 1.0f);
    audio.SetVolume(&music, -1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(&music), 0.0f);
    audio.SetVolume(&music, std::nanf(""));
    EXPECT_FLOAT_EQ(audio.Volume(&music), 0.0f);
    EXPECT_TRUE(audio.IsPlaying(&music));  // silent, not stopped
}

TEST_F(SdlAudio, EverySourceHasItsOwnChannel) {
    platform::SdlAudioDevice audio;
    int sources[20];
    // The pointer difference is the index, so source i gets volume 0.05 * i, from 0 for the first
    // to 0.95 for the last.
    for (int& s : sources) audio.Play(&s, clip_, true, 0.1f * float(&s - sources) / 2);
    for (int& s : sources) EXPECT_TRUE(audio.IsPlaying(&s));
    audio.SetVolume(&sources[3], 1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(&sources[3]), 1.0f);
    // The slack allows for volumes kept in steps of 1/128: 0.2 * 128 is 25.6, not a whole step,
    // while 0.25, 0.5 and 1 are and can be compared directly.
    EXPECT_NEAR(audio.Volume(&sources[4]), 0.2f, 1.0f / 128);
    audio.Stop(&sources[0]);
    EXPECT_FALSE(audio.IsPlaying(&sources[0]));
    EXPECT_TRUE(audio.IsPlaying(&sources[1]));
    // A new source reuses the freed channel without disturbing the others.
    int late = 0;
    audio.Play(&late, clip_, true, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(&late));
    for (int i = 1; i < 20; ++i) EXPECT_TRUE(audio.IsPlaying(&sources[i]));
}

TEST_F(SdlAudio, PlayingAnotherClipReplacesTheFirst) {
    const std::string other = dir_.File("other.wav");
    sdltest::WriteWav(other, 4410);
    platform::SdlAudioDevice audio;
    int source = 0, listener = 0;
    audio.Play(&source, clip_, true, 1.0f);
    audio.Play(&listener, clip_, true, 1.0f);
    audio.Play(&source, other, true, 0.5f);
    EXPECT_TRUE(audio.IsPlaying(&source));
    EXPECT_TRUE(audio.IsPlaying(&listener));  // the first clip is still in use there
    EXPECT_FLOAT_EQ(audio.Volume(&source), 0.5f);
}

TEST_F(SdlAudio, UnreadableClipPlaysNothing) {
    platform::SdlAudioDevice audio;
    int source = 0;
    audio.Play(&source, dir_.File("missing.wav"), false, 1.0f);
    EXPECT_FALSE(audio.IsPlaying(&source));
    audio.Play(&source, clip_, true, 1.0f);  // the source still works
    EXPECT_TRUE(audio.IsPlaying(&source));
}

TEST_F(SdlAudio, WithoutASoundDeviceEverythingIsSilentAndHarmless) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlAudioDevice audio;
    EXPECT_TRUE(audio.Silent());
    int source = 0;
    audio.Play(&source, clip_, true, 1.0f);
    audio.SetVolume(&source, 0.5f);
    EXPECT_FALSE(audio.IsPlaying(&source));
    audio.Stop(&source);
    // Stopping twice, or stopping what never started, must have no effect.
    audio.Stop(&source);
}

}  // namespace
