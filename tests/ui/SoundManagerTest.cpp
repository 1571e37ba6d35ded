/*
 * Checks how two stored switches mute the audio channels, and which clip and channel the play
 * operations use. The MusicState text governs the Music channel, while SoundState governs Game,
 * Enemy and Weapon together. Tests write preferences, let the scene apply them, then read mute,
 * clip and playing state straight off the channels. A preference written after Open is followed by
 * UpdateAudio or a restart before the channels are read. Two parameterized suites carry the tables
 * of switch texts and of operations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "gameflow/FlowScene.h"
#include "gameflow/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/storage/PrefStore.h"
#include "ui/SoundManager.h"

namespace spindrop {
namespace {

class SoundManagerTest : public testing::Test {
 protected:
  bool Muted(const char* channel) const { return scene.Channel(channel).mute(); }
  // Not the opposite of EffectsUnmuted: if Game is muted and Weapon is not, both return false. A
  // test that needs the three channels to agree has to check both.
  bool EffectsMuted() const { return Muted("Game") && Muted("Enemy") && Muted("Weapon"); }
  bool EffectsUnmuted() const { return !Muted("Game") && !Muted("Enemy") && !Muted("Weapon"); }
  // Reaches the operation through the manager's table by its text name, with an empty argument
  // list. The result of Find is dereferenced directly, so the name must be one the table holds.
  void Call(const char* operation) {
    scene.sound().Operations().Find(operation)->call(scene.sound(), {});
  }

  FlowScene scene;
};

TEST_F(SoundManagerTest, AFreshPlayerStartsWithBothSwitchesOn) {
  scene.Open();
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "ON");
  EXPECT_FALSE(Muted("Music"));
  EXPECT_TRUE(EffectsUnmuted());
}

// Two loads with opposite settings, so a switch that was ignored, or reset to its default at load,
// would show up in one of them. The first load also has one key absent: SoundState is filled in as
// ON while the stored OFF beside it is kept.
TEST_F(SoundManagerTest, StoredSwitchesHoldAcrossSceneLoads) {
  PlayerPrefs::SetString("MusicState", "OFF");
  scene.Open();
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "OFF");
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "ON");
  EXPECT_TRUE(Muted("Music"));
  EXPECT_TRUE(EffectsUnmuted());

  PlayerPrefs::SetString("MusicState", "ON");
  PlayerPrefs::SetString("SoundState", "OFF");
  // The texts were swapped while the scene was open. The restart, with two frames to complete, has
  // to bring the channels in line: Music goes from muted to audible and the effects the other way.
  scene.control().Restart();
  scene.Frame();
  scene.Frame();
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "OFF");
  EXPECT_FALSE(Muted("Music"));
  EXPECT_TRUE(EffectsMuted());
}

// Starts with both switches OFF, so the ON read at the end must come from the reset and not from
// defaults written by Open.
TEST_F(SoundManagerTest, TheFullResetTurnsBothSwitchesOnAgain) {
  PlayerPrefs::SetString("MusicState", "OFF");
  PlayerPrefs::SetString("SoundState", "OFF");
  scene.Open();
  scene.control().GrandClearProgress();
  scene.Frame();
  scene.Frame();
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "ON");
  EXPECT_EQ(PlayerPrefs::GetString("SoundState"), "ON");
  EXPECT_FALSE(Muted("Music"));
  EXPECT_TRUE(EffectsUnmuted());
}

struct SwitchCase {
  const char* name;
  const char* music;  // null: key absent
  const char* sound;
  bool musicMuted;
  bool effectsMuted;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class UpdateAudioTest : public SoundManagerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(UpdateAudioTest, OnlyTheExactTextOnCountsAsOn) {
  const SwitchCase& c = GetParam();
  scene.Open();
  // Open has already stored ON for a fresh player, so a null entry must delete its key. Skipping
  // it would leave ON behind, and the Absent case would test the same thing as BothOn.
  for (auto [key, value] : {std::pair{"MusicState", c.music}, std::pair{"SoundState", c.sound}}) {
    if (value)
      PlayerPrefs::SetString(key, value);
    else
      PlayerPrefs::DeleteKey(key);
  }
  scene.sound().UpdateAudio();
  EXPECT_EQ(Muted("Music"), c.musicMuted);
  EXPECT_EQ(EffectsMuted(), c.effectsMuted);
  // Together with the line above, this rules out a partly muted group. With only Game muted,
  // EffectsMuted is false as BothOn expects, but EffectsUnmuted is false too and fails here.
  EXPECT_EQ(EffectsUnmuted(), !c.effectsMuted);
}

INSTANTIATE_TEST_SUITE_P(Switches, UpdateAudioTest,
                         testing::Values(SwitchCase{"BothOn", "ON", "ON", false, false},
                                         SwitchCase{"MusicOff", "OFF", "ON", true, false},
                                         SwitchCase{"SoundOff", "ON", "OFF", false, true},
                                         SwitchCase{"BothOff", "OFF", "OFF", true, true},
                                         SwitchCase{"LowerCaseOn", "on", "On", true, true},
                                         SwitchCase{"Absent", nullptr, nullptr, true, true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                           return info.param.name;
                         });

TEST_F(SoundManagerTest, SoundOffLoadsDefaultClipsIntoTheEffectChannelsWithoutPlaying) {
  scene.Open();
  PlayerPrefs::SetString("SoundState", "OFF");
  scene.sound().UpdateAudio();
  // The throw clip is picked from a list of two, so either name is right; the other two channels
  // have one expected clip each.
  EXPECT_THAT(scene.Channel("Weapon").clip, testing::AnyOf("throw_1", "throw_2"));
  EXPECT_EQ(scene.Channel("Game").clip, "button");
  EXPECT_EQ(scene.Channel("Enemy").clip, "hit_1");
  EXPECT_FALSE(scene.Channel("Weapon").isPlaying());
  EXPECT_FALSE(scene.Channel("Game").isPlaying());
  EXPECT_FALSE(scene.Channel("Enemy").isPlaying());
}

struct PlayCase {
  const char* operation;
  const char* channel;
  const char* clip;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.operation << " on " << c.channel; }

class SoundOperationTest : public SoundManagerTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(SoundOperationTest, EachSoundGoesToItsChannel) {
  scene.Open();
  // The operation runs by name on a freshly opened scene, so the clip found afterwards has to be
  // the one it assigned or one the start left there; the playing check covers the second half of
  // its work.
  Call(GetParam().operation);
  EXPECT_EQ(scene.Channel(GetParam().channel).clip, GetParam().clip);
  EXPECT_TRUE(scene.Channel(GetParam().channel).isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoundOperationTest,
    testing::Values(PlayCase{"PlayMainMenuMusic", "Music", "menu_music"},
                    PlayCase{"PlayGamePlayMusic", "Music", "play_music"},
                    PlayCase{"PlayDemoEvilLaught", "Music", "laugh"},
                    PlayCase{"PlayButtonSound", "Game", "button"},
                    PlayCase{"PlaySlide", "Game", "slide"},
                    PlayCase{"PlayHitSound", "Game", "slice_1"},
                    PlayCase{"PlayLoseSound", "Game", "you_lost"},
                    PlayCase{"PurchaseAccept", "Game", "purchase_accept"},
                    PlayCase{"PurchaseDenied", "Game", "purchase_denied"},
                    PlayCase{"PlayPurchaseDeniedSound", "Game", "purchase_denied"},
                    PlayCase{"PlayMisstakeHitSound", "Weapon", "game_over"},
                    PlayCase{"PlayBossPresentationSound", "Enemy", "boss_presentation"},
                    PlayCase{"PlayBossPresentationSound", "Music", "boss_music"}),
    [](const testing::TestParamInfo<PlayCase>& info) {
      // The channel is part of the test name because PlayBossPresentationSound has two rows, one
      // for Enemy and one for Music. GoogleTest requires unique names within a suite, and the
      // operation alone would repeat.
      return std::string(info.param.operation) + info.param.channel;
    });

TEST_F(SoundManagerTest, ThrowClipsAreDrawnFromTheWholeList) {
  scene.Open();
  std::set<std::string> drawn;
  // With two equally likely clips, the chance that 60 draws miss one of them is 2 x 0.5^60, so a
  // failure here means a clip cannot be drawn.
  for (int i = 0; i < 60; ++i) {
    scene.sound().PlayThrowWeaponSound();
    drawn.insert(scene.Channel("Weapon").clip);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"throw_1", "throw_2"}));
}

TEST_F(SoundManagerTest, AMutedChannelStillTakesAndPlaysItsClip) {
  PlayerPrefs::SetString("MusicState", "OFF");
  scene.Open();
  scene.sound().PlayGamePlayMusic();
  EXPECT_TRUE(Muted("Music"));
  EXPECT_EQ(scene.Channel("Music").clip, "play_music");
  EXPECT_TRUE(scene.Channel("Music").isPlaying());
  // Muting silences the channel without stopping it, so pausing still has a playing source to act
  // on.
  scene.sound().MusicPause();
  EXPECT_TRUE(scene.Channel("Music").isPaused());
}

TEST_F(SoundManagerTest, AnEmptyClipListIsLoggedAndPlaysNothing) {
  scene.Open();
  scene.sound().fruitSliceClips.clear();
  // Puts a known clip into the Game channel first. PlayHitSound uses the same channel, so finding
  // "button" there afterwards shows that it left the channel alone.
  scene.sound().PlayButtonSound();
  // Capture begins after the button sound, since ElementsAre accepts exactly one line and that
  // line must come from PlayHitSound.
  LogCapture log;
  scene.sound().PlayHitSound();
  EXPECT_EQ(scene.Channel("Game").clip, "button");
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("fruitSliceClips")));
}

}  // namespace
}  // namespace spindrop
