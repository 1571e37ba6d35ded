/*
 * Checks what an AudioSource tells its backend and what it reports about itself, without any sound
 * device. The fixture installs a recording backend, then loads a scene with a looping music source
 * that starts on waking and a silent effects source. Tests call the sources and compare the
 * backend's events, turned into lines of text, with the expected sequence. Loading already leaves
 * one Play event, so tests of a full sequence clear the list first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace spindrop {
namespace {

using Action = AudioBackend::Action;

// The null backend, also noting which sources were released.
class RecordingBackend : public NullAudioBackend {
 public:
  // Reads the name through the source's object, so the release has to come while that object still
  // exists.
  void Release(AudioSource& source) override { released.push_back(source.gameObject().name()); }
  std::vector<std::string> released;
};

// Turns each event into "source action clip", so that a whole sequence is compared at once and a
// mismatch reads plainly.
std::vector<std::string> Describe(const std::deque<AudioBackend::Event>& events) {
  std::vector<std::string> lines;
  for (const auto& e : events)
    lines.push_back(e.source + " " + AudioActionName(e.action) + " " + e.clip);
  return lines;
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    auto backend = std::make_unique<RecordingBackend>();
    // Taken before the move, after which the local pointer is empty; the engine owns the backend
    // from then on.
    backend_ = backend.get();
    engine_.SetAudioBackend(std::move(backend));
    // The builder runs inside LoadNow and fills the two source pointers, so they are null before
    // that call.
    engine_.scenes().Register(0, "Sound", [this](Scene& scene) {
      music_ = &scene.CreateObject("Music").AddComponent<AudioSource>();
      music_->clip = "menu_music";
      music_->loop = true;
      // Set after the component was added and still in time, because the source wakes only once
      // the scene is built.
      music_->playOnAwake = true;
      effects_ = &scene.CreateObject("Effects").AddComponent<AudioSource>();
      effects_->clip = "button";
    });
    engine_.scenes().LoadNow(0);
  }

  Engine engine_{EngineSettings{.memoryPrefs = true}};
  RecordingBackend* backend_ = nullptr;
  AudioSource* music_ = nullptr;
  AudioSource* effects_ = nullptr;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSceneWakes) {
  EXPECT_EQ(Describe(backend_->events()), std::vector<std::string>{"Music Play menu_music"});
  EXPECT_TRUE(music_->isPlaying());
  EXPECT_FALSE(effects_->isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsTheClipStopClearsAndPlayRestarts) {
  backend_->Clear();
  music_->Pause();
  EXPECT_TRUE(music_->isPaused());
  EXPECT_FALSE(music_->isPlaying());
  music_->UnPause();
  EXPECT_TRUE(music_->isPlaying());
  music_->Pause();
  music_->Play();  // a paused channel starts its clip again
  EXPECT_TRUE(music_->isPlaying());
  EXPECT_FALSE(music_->isPaused());
  music_->Stop();
  EXPECT_FALSE(music_->isPlaying());
  EXPECT_FALSE(music_->isPaused());

  // Play on a paused channel is reported as a plain Play, with no UnPause or Stop before it.
  EXPECT_EQ(Describe(backend_->events()),
            (std::vector<std::string>{"Music Pause menu_music", "Music UnPause menu_music",
                                      "Music Pause menu_music", "Music Play menu_music",
                                      "Music Stop menu_music"}));
}

TEST_F(AudioSourceTest, TheNullBackendKeepsOnlyTheLatestEvents) {
  // With the start-up Play, eleven events more than the backend keeps are sent. That Play and
  // clip0 to clip9 fall out, so clip10 is the oldest left.
  for (std::size_t i = 0; i < NullAudioBackend::kKeptEvents + 10; ++i) {
    effects_->clip = "clip" + std::to_string(i);
    effects_->Play();
  }
  const auto& events = backend_->events();
  ASSERT_EQ(events.size(), NullAudioBackend::kKeptEvents);
  EXPECT_EQ(events.front().clip, "clip10") << "eleven dropped: the start-up Play and ten more";
  EXPECT_EQ(events.back().clip, "clip" + std::to_string(NullAudioBackend::kKeptEvents + 9));
}

TEST_F(AudioSourceTest, PausingAStoppedChannelLeavesItStopped) {
  // This source was never played, so there is nothing to hold, and the pause must not mark it as
  // paused.
  effects_->Pause();
  EXPECT_FALSE(effects_->isPaused());
  EXPECT_FALSE(effects_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAndMutingLeaveThePlayingClipAlone) {
  backend_->Clear();
  music_->SetMute(true);
  EXPECT_TRUE(music_->mute());
  EXPECT_TRUE(music_->isPlaying());  // muted channels keep running
  // The one-shot is logged under its own clip name, while the source's clip field stays as it was.
  music_->PlayOneShot("laugh", 0.5f);
  EXPECT_EQ(music_->oneShotVolumeScale(), 0.5f);
  music_->SetMute(false);
  EXPECT_EQ(music_->clip, "menu_music");

  EXPECT_EQ(Describe(backend_->events()),
            (std::vector<std::string>{"Music Mute menu_music", "Music PlayOneShot laugh",
                                      "Music Unmute menu_music"}));
}

TEST_F(AudioSourceTest, DestroyedSourceIsReleased) {
  Destroy(music_->gameObject());
  // Destroy alone does not finish the job; the frame that follows carries it out and releases the
  // source.
  engine_.StepFixed();
  EXPECT_EQ(backend_->released, std::vector<std::string>{"Music"});
}

}  // namespace
}  // namespace spindrop
