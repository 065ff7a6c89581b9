// The window's sound waits for the splash: what the sources asked for until the device
// opens, through the real mixer on SDL's dummy audio driver.
#include "app/desktop/deferred_audio.h"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_test_support.h"

namespace {

class DeferredAudioTest : public testing::Test {
protected:
    // The driver name has to be in the environment before a device is opened, which happens in the
    // opener and so after this.
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        clip_ = dir_.File("tone.wav");
        sdltest::WriteWav(clip_, 22050);
    }
    // Ownership of the device passes to the `DeferredAudio`. The fixture keeps a plain pointer to
    // look at it, valid only while that object lives, and counts how often it was asked.
    app::DeferredAudio::Opener Opener() {
        return [this] {
            ++opened_;
            auto device = std::make_unique<platform::SdlAudioDevice>();
            device_ = device.get();
            return device;
        };
    }

    sdltest::TempDir dir_;
    std::string clip_;
    platform::SdlAudioDevice* device_ = nullptr;
    int opened_ = 0;
};

TEST_F(DeferredAudioTest, LoopsAskedForEarlyStartWhenTheDeviceOpens) {
    app::DeferredAudio audio(Opener());
    // The addresses of these integers stand for the sound sources; their values are not used.
    int music = 0, click = 0, stopped = 0;
    audio.Play(&music, clip_, true, 1.0f);
    // A volume set while waiting replaces the 1.0 given to `Play`, so the loop starts at 0.5.
    audio.SetVolume(&music, 0.5f);
    audio.Play(&click, clip_, false, 1.0f);  // comes too early: dropped
    audio.Play(&stopped, clip_, true, 1.0f);
    audio.Stop(&stopped);
    EXPECT_EQ(opened_, 0) << "nothing opens before the first frame";

    audio.Open();
    // Must stop the test on failure: `device_` is null until the opener has run.
    ASSERT_EQ(opened_, 1);
    ASSERT_FALSE(device_->Silent());
    EXPECT_TRUE(device_->IsPlaying(&music));
    EXPECT_FLOAT_EQ(device_->Volume(&music), 0.5f);
    EXPECT_FALSE(device_->IsPlaying(&click));
    EXPECT_FALSE(device_->IsPlaying(&stopped));
}

TEST_F(DeferredAudioTest, AOneOffSoundReplacesTheLoopThatWaited) {
    app::DeferredAudio audio(Opener());
    int source = 0;
    audio.Play(&source, clip_, true, 1.0f);
    // The later request cancels the waiting loop but, being a one-off, is not kept itself, so the
    // source is silent after opening.
    audio.Play(&source, clip_, false, 1.0f);
    audio.Open();
    EXPECT_FALSE(device_->IsPlaying(&source));
}

TEST_F(DeferredAudioTest, OnceOpenEverythingGoesStraightThrough) {
    app::DeferredAudio audio(Opener());
    audio.Open();
    // Opening again must not call the opener a second time, which would replace the device in use.
    audio.Open();
    EXPECT_EQ(opened_, 1);
    int source = 0;
    audio.Play(&source, clip_, false, 0.25f);
    EXPECT_TRUE(device_->IsPlaying(&source));
    audio.SetVolume(&source, 0.75f);
    EXPECT_FLOAT_EQ(device_->Volume(&source), 0.75f);
    audio.Stop(&source);
    EXPECT_FALSE(device_->IsPlaying(&source));
}

TEST_F(DeferredAudioTest, NoDeviceStaysSilent) {
    app::DeferredAudio audio([] { return std::unique_ptr<platform::AudioDevice>(); });
    int source = 0;
    audio.Play(&source, clip_, true, 1.0f);
    audio.Open();
    audio.Play(&source, clip_, true, 1.0f);  // nothing to play on, nothing breaks
    audio.SetVolume(&source, 0.5f);
    audio.Stop(&source);
    // `opened()` tells that opening was tried, not that there is a device.
    EXPECT_TRUE(audio.opened());
}

}  // namespace
