#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/TestContent.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/ScopedEnv.h"
#include "platform/common/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace spindrop {
namespace {

// Channels of the mixer that are playing right now.
std::set<int> PlayingChannels() {
  std::set<int> playing;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel)) playing.insert(channel);
  return playing;
}

int VolumeOf(int channel) { return Mix_Volume(channel, -1); }

// The real SDL path on SDL's dummy driver: a sound device that plays into
// nothing at the pace of a real one, so it runs on machines without sound.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<SdlAudioBackend> backend = SdlAudioBackend::Open(testing::TestClips());
    ASSERT_NE(backend, nullptr);
    backend_ = backend.get();
    engine_.SetAudioBackend(std::move(backend));
    engine_.scenes().Register(0, "Sound", [this](Scene& scene) {
      music_ = &AddSource(scene, "Music", "blip", true);
      effects_ = &AddSource(scene, "Effects", "blip", false);
    });
    engine_.scenes().LoadNow(0);
    // The mixer marks a pause with SDL's tick count, and a tick count of 0 (in
    // the first millisecond after start-up) reads as not paused.
    SDL_Delay(5);
  }

  AudioSource& AddSource(Scene& scene, const std::string& name, const std::string& clip,
                         bool loop) {
    AudioSource& source = scene.CreateObject(name).AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
  }
  int ChannelOf(const AudioSource& source) const { return backend_->ChannelOf(source); }

  ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
  Engine engine_{testing::TestSettings()};
  SdlAudioBackend* backend_ = nullptr;
  AudioSource* music_ = nullptr;
  AudioSource* effects_ = nullptr;
};

TEST_F(SdlAudioBackendTest, EachSourcePlaysOnAChannelOfItsOwn) {
  EXPECT_EQ(ChannelOf(*music_), -1);
  music_->Play();
  effects_->Play();
  ASSERT_GE(ChannelOf(*music_), 0);
  ASSERT_GE(ChannelOf(*effects_), 0);
  EXPECT_NE(ChannelOf(*music_), ChannelOf(*effects_));
  EXPECT_EQ(PlayingChannels(), (std::set<int>{ChannelOf(*music_), ChannelOf(*effects_)}));
}

TEST_F(SdlAudioBackendTest, ALoopedClipPlaysOnWhileAOnceClipEnds) {
  music_->Play();
  effects_->Play();
  // The click lasts 50 ms; the dummy device plays it in real time.
  for (int waited = 0; waited < 2000 && Mix_Playing(ChannelOf(*effects_)); waited += 10)
    SDL_Delay(10);
  EXPECT_FALSE(Mix_Playing(ChannelOf(*effects_)));
  EXPECT_TRUE(Mix_Playing(ChannelOf(*music_)));
}

TEST_F(SdlAudioBackendTest, PauseHoldsTheChannelUntilUnPauseOrANewPlay) {
  music_->Play();
  const int channel = ChannelOf(*music_);
  music_->Pause();
  EXPECT_TRUE(Mix_Paused(channel));
  EXPECT_TRUE(Mix_Playing(channel));
  music_->UnPause();
  EXPECT_FALSE(Mix_Paused(channel));
  music_->Pause();
  music_->Play();
  EXPECT_FALSE(Mix_Paused(ChannelOf(*music_)));
  EXPECT_TRUE(Mix_Playing(ChannelOf(*music_)));
}

bool EndsWithin(int channel, int ms) {
  for (int waited = 0; waited < ms && Mix_Playing(channel); waited += 2) SDL_Delay(2);
  return !Mix_Playing(channel);
}

// No clip is cut off with a click: a stop fades the channel out, and a new
// clip lets the old one fade out on its channel while it starts on another.
TEST_F(SdlAudioBackendTest, StopAndReplacementFadeTheOldClipOut) {
  music_->Play();
  const int first = ChannelOf(*music_);
  SDL_Delay(30);
  music_->Play();
  const int second = ChannelOf(*music_);
  EXPECT_NE(second, first);
  EXPECT_EQ(Mix_FadingChannel(first), MIX_FADING_OUT);
  EXPECT_EQ(Mix_FadingChannel(second), MIX_FADING_IN) << "music fades in";
  EXPECT_TRUE(EndsWithin(first, 500));
  EXPECT_TRUE(Mix_Playing(second));

  music_->Stop();
  EXPECT_EQ(Mix_FadingChannel(second), MIX_FADING_OUT);
  EXPECT_TRUE(EndsWithin(second, 500));

  effects_->Play();
  effects_->Play();
  EXPECT_EQ(Mix_FadingChannel(ChannelOf(*effects_)), MIX_NO_FADING) << "an effect starts crisp";
}

TEST_F(SdlAudioBackendTest, MuteSilencesTheChannelWithoutStoppingIt) {
  music_->volume = 0.5f;
  music_->Play();
  SDL_Delay(60);  // past its fade-in
  const int channel = ChannelOf(*music_);
  EXPECT_EQ(VolumeOf(channel), 64);
  music_->SetMute(true);
  EXPECT_EQ(VolumeOf(channel), 0);
  EXPECT_TRUE(Mix_Playing(channel));
  music_->Play();  // a muted channel still starts clips, silently
  const int replaced = ChannelOf(*music_);
  EXPECT_EQ(VolumeOf(replaced), 0);
  EXPECT_TRUE(Mix_Playing(replaced));
  music_->SetMute(false);
  EXPECT_EQ(VolumeOf(replaced), 64);
}

TEST_F(SdlAudioBackendTest, AOneShotOverlapsOnASpareChannelAtTheSourcesVolume) {
  effects_->volume = 0.5f;
  effects_->loop = true;  // still playing however long the one-shot's clip takes to make
  effects_->Play();
  // On a slow build its clip may still be in the making: it starts once made.
  for (int frame = 0; frame < 500 && !PlayingChannels().count(ChannelOf(*effects_)); ++frame) {
    SDL_Delay(10);
    engine_.StepFixed();
  }
  effects_->PlayOneShot("hum", 0.5f);
  std::set<int> playing = PlayingChannels();
  ASSERT_EQ(playing.size(), 2u);
  playing.erase(ChannelOf(*effects_));
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(VolumeOf(*playing.begin()), 32);
  effects_->SetMute(true);
  EXPECT_EQ(VolumeOf(*playing.begin()), 0);
}

TEST_F(SdlAudioBackendTest, AMutedSourcesOneShotIsNotHeard) {
  effects_->SetMute(true);
  effects_->PlayOneShot("hum");
  EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(SdlAudioBackendTest, ADestroyedSourcesChannelGoesToTheNextSource) {
  music_->Play();
  music_->PlayOneShot("hum");
  const int channel = ChannelOf(*music_);
  Destroy(music_->gameObject());
  engine_.StepFixed();
  EXPECT_TRUE(PlayingChannels().empty());
  AudioSource& next = AddSource(engine_.scenes().active(), "Next", "blip", true);
  next.Play();
  EXPECT_EQ(ChannelOf(next), channel);
  EXPECT_TRUE(Mix_Playing(channel));
}

TEST_F(SdlAudioBackendTest, TheMixerGrowsChannelsAsSourcesAppear) {
  constexpr int kSources = 12;  // more than the mixer opens with
  std::set<int> channels;
  for (int i = 0; i < kSources; ++i) {
    AudioSource& source =
        AddSource(engine_.scenes().active(), "Source" + std::to_string(i), "blip", true);
    source.Play();
    channels.insert(ChannelOf(source));
  }
  EXPECT_EQ(channels.size(), static_cast<std::size_t>(kSources));
  EXPECT_EQ(PlayingChannels(), channels);
}

TEST_F(SdlAudioBackendTest, AnUnknownClipCutsTheChannelAndPlaysNothing) {
  LogCapture log;
  effects_->Play();
  effects_->clip = "no_such_clip";
  effects_->Play();
  effects_->Play();
  EXPECT_FALSE(Mix_Playing(ChannelOf(*effects_)));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(CreateAudioBackendTest, AHeadlessRunGetsTheNullBackend) {
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(CreateAudioBackend(true, testing::TestClips()).get()), nullptr);
}

TEST(CreateAudioBackendTest, WithoutASoundDeviceTheRunGoesOnSilently) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  LogCapture log;
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(CreateAudioBackend(false, testing::TestClips()).get()), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("[info] No sound device", 0), 0u) << log.lines()[0];
}

// While the clips are made in the background, a play of music not yet made
// waits without holding up the frame, keeps a mute given meanwhile, and starts
// once the music is ready; a stop drops it.
TEST_F(SdlAudioBackendTest, MusicAskedForBeforeItIsMadeStartsOnceReady) {
  backend_->PrepareClips();
  music_->clip = "hum";
  music_->Play();
  music_->SetMute(true);
  effects_->clip = "drone";
  effects_->Play();
  effects_->Stop();
  for (int waited = 0; waited < 20000 && ChannelOf(*music_) < 0; waited += 10) {
    engine_.StepFixed();
    SDL_Delay(10);
  }
  ASSERT_GE(ChannelOf(*music_), 0);
  EXPECT_TRUE(Mix_Playing(ChannelOf(*music_)));
  EXPECT_EQ(Mix_Volume(ChannelOf(*music_), -1), 0);
  EXPECT_EQ(ChannelOf(*effects_), -1);
}

}  // namespace
}  // namespace spindrop
