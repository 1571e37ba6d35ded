/*
 * Gathers the key names under which progress, tasks and achievements are stored, together with
 * scene identities and a few in-memory switches, so that components spell a key the same way.
 * Shared hands out one mutable record, with the weapon count and the application's name and
 * version filled in before the first caller sees it. An accessor such as SoundState returns a key
 * name that the caller must look up itself, while IsSoundOn returns a flag held here. Setters
 * change the record in place, so a change made through one pointer to the shared record shows
 * through the others.
 */
#pragma once

#include <string>

namespace spindrop {

// The one settings record of the game: stored-key names, scene names and
// indices, the in-memory sound switches, the product name and version, the
// weapon count and the social links. Not a component: every scene shares the
// same record, and components hold a pointer to it.
class GameData {
 public:
  // The weapons the game ships with: one a weapon design painted in
  // content/art/WeaponArt.cpp, "weapon_0" to "weapon_11".
  static constexpr int kWeaponsInGame = 12;

  // The record as the game ships it, enabled on first use.
  static GameData& Shared();

  // Enabling the record takes the product name and version from the application.
  void OnEnable();

  // The active scene is the main scene (name and build index both match).
  bool IsMainScene() const;
  // Applies the same double check as IsMainScene. With the defaults, a scene named "Game" at build
  // index 2 gives false, so a new build order must be matched in _gameSceneIndex.
  bool IsGameScene() const;

  // Key names; the stored values are read by the callers.
  const std::string& GetBestLevel() const { return _bestLevel; }
  const std::string& GetBestHits() const { return _bestHits; }
  // Returns the key text, "TotalStars" by default, and not a number of stars. The reference points
  // into the record, so it is valid only as long as the record is.
  const std::string& GetTotalStars() const { return _totalStars; }
  const std::string& GetCurrentHits() const { return _currentHits; }

  // Filled by OnEnable, as is the version; on a GameData built directly both stay empty until that
  // call.
  const std::string& GameName() const { return _gameName; }
  const std::string& GameVersion() const { return _gameVersion; }
  const std::string& Zero() const { return _zero; }
  const std::string& MainMenuMusic() const { return _mainMenuMusic; }
  // The clip's own name, not the separately kept name field.
  const std::string& MainMenuMusicName() const { return _mainMenuMusic; }
  const std::string& InGameMusic() const { return _inGameMusic; }
  // Like MainMenuMusicName, this gives the clip field, so changing _inGameMusicName has no effect
  // on the result.
  const std::string& InGameMusicName() const { return _inGameMusic; }
  const std::string& CurrentGlobalLevel() const { return _currentGlobalLevel; }
  const std::string& OurVK() const { return _ourVK; }
  const std::string& OurInstagram() const { return _ourInstagram; }
  const std::string& OurTelegram() const { return _ourTelegram; }
  const std::string& OurFB() const { return _ourFB; }
  const std::string& OurTwitter() const { return _ourTwitter; }
  const std::string& OurYouTube() const { return _ourYouTube; }
  int MainSceneIndex() const { return _mainSceneIndex; }
  const std::string& MainSceneName() const { return _mainSceneName; }
  int GameSceneIndex() const { return _gameSceneIndex; }
  const std::string& GameSceneName() const { return _gameSceneName; }

  bool IsDebug() const { return _isDebug; }
  void SetIsDebug(bool value) { _isDebug = value; }
  // The switch itself, held in memory: setting it writes nothing to storage, and MusicState gives
  // the name of a key, not this flag.
  bool IsMusicOn() const { return _isMusicOn; }
  void SetIsMusicOn(bool value) { _isMusicOn = value; }
  bool IsSoundOn() const { return _isSoundOn; }
  void SetIsSoundOn(bool value) { _isSoundOn = value; }
  const std::string& SoundState() const { return _soundState; }
  // Replaces the key name, not the sound state. A value already stored under the old name is not
  // moved, so a lookup under the new name would miss it. The string setters below work the same
  // way: they take the text by value and move it into the field.
  void SetSoundState(std::string value) { _soundState = std::move(value); }
  const std::string& MusicState() const { return _musicState; }
  void SetMusicState(std::string value) { _musicState = std::move(value); }
  const std::string& Stage() const { return _stage; }
  void SetStage(std::string value) { _stage = std::move(value); }
  bool IsOSOKDebug() const { return _isOSOKDebug; }
  void SetIsOSOKDebug(bool value) { _isOSOKDebug = value; }
  // The name of a key, "SelectedWeaponID" by default, and not the id of a weapon.
  const std::string& SelectedWeaponID() const { return _selectedWeaponID; }
  void SetSelectedWeaponID(std::string value) { _selectedWeaponID = std::move(value); }
  // A class cannot give a field and a method the same name, so this accessor's name differs from
  // that of TotalWeaponsInGame.
  int TotalWeaponsInGame1() const { return TotalWeaponsInGame; }
  void SetTotalWeaponsInGame1(int value) { TotalWeaponsInGame = value; }
  const std::string& StarCollectInSession() const { return _starCollectInSession; }
  void SetStarCollectInSession(std::string value) { _starCollectInSession = std::move(value); }
  const std::string& SecondChance() const { return _secondChance; }
  void SetSecondChance(std::string value) { _secondChance = std::move(value); }
  // Also a key name; the number itself comes from DefaultSecondChanceValue, 0.15 by default.
  const std::string& DefaultSecondChance() const { return _defaultSecondChance; }
  void SetDefaultSecondChance(std::string value) { _defaultSecondChance = std::move(value); }
  float DefaultSecondChanceValue() const { return _defaultSecondChanceValue; }
  void SetDefaultSecondChanceValue(float value) { _defaultSecondChanceValue = value; }

  // Task keys come in pairs, one for status and one for value, and the two belong together by
  // number: status 01 goes with value 01.
  const std::string& TaskStatus01_() const { return taskStatus01_; }
  void SetTaskStatus01_(std::string value) { taskStatus01_ = std::move(value); }
  const std::string& TaskValue01_() const { return taskValue01_; }
  void SetTaskValue01_(std::string value) { taskValue01_ = std::move(value); }
  const std::string& TaskStatus02_() const { return taskStatus02_; }
  void SetTaskStatus02_(std::string value) { taskStatus02_ = std::move(value); }
  const std::string& TaskValue02_() const { return taskValue02_; }
  void SetTaskValue02_(std::string value) { taskValue02_ = std::move(value); }
  const std::string& TaskStatus03_() const { return taskStatus03_; }
  void SetTaskStatus03_(std::string value) { taskStatus03_ = std::move(value); }
  const std::string& TaskValue03_() const { return taskValue03_; }
  void SetTaskValue03_(std::string value) { taskValue03_ = std::move(value); }

  const std::string& AchievmentValue01() const { return achievmentValue01; }
  void SetAchievmentValue01(std::string value) { achievmentValue01 = std::move(value); }
  const std::string& AchievmentValue02() const { return achievmentValue02; }
  void SetAchievmentValue02(std::string value) { achievmentValue02 = std::move(value); }
  const std::string& AchievmentValue03() const { return achievmentValue03; }
  void SetAchievmentValue03(std::string value) { achievmentValue03 = std::move(value); }
  const std::string& AchievmentValue04() const { return achievmentValue04; }
  void SetAchievmentValue04(std::string value) { achievmentValue04 = std::move(value); }
  const std::string& AchievmentValue05() const { return achievmentValue05; }
  void SetAchievmentValue05(std::string value) { achievmentValue05 = std::move(value); }
  const std::string& AchievmentValue06() const { return achievmentValue06; }
  void SetAchievmentValue06(std::string value) { achievmentValue06 = std::move(value); }
  const std::string& AchievmentValue07() const { return achievmentValue07; }
  void SetAchievmentValue07(std::string value) { achievmentValue07 = std::move(value); }
  const std::string& AchievmentValue08() const { return achievmentValue08; }
  void SetAchievmentValue08(std::string value) { achievmentValue08 = std::move(value); }
  const std::string& AchievmentValue09() const { return achievmentValue09; }
  void SetAchievmentValue09(std::string value) { achievmentValue09 = std::move(value); }
  const std::string& AchievmentValue10() const { return achievmentValue10; }
  void SetAchievmentValue10(std::string value) { achievmentValue10 = std::move(value); }
  // The accessor without a number returns the beginning that the ten numbered keys share, not a
  // complete numbered key.
  const std::string& AchievmentValue() const { return achievmentValue; }
  void SetAchievmentValue(std::string value) { achievmentValue = std::move(value); }
  const std::string& TaskStatus_() const { return taskStatus_; }
  void SetTaskStatus_(std::string value) { taskStatus_ = std::move(value); }
  const std::string& TaskValue_() const { return taskValue_; }
  void SetTaskValue_(std::string value) { taskValue_ = std::move(value); }
  const std::string& HitsCounter_() const { return hitsCounter_; }
  void SetHitsCounter_(std::string value) { hitsCounter_ = std::move(value); }

  // Asset values, in the record's declared order. Clips are clip names.
  bool _isDebug = false;
  bool _isOSOKDebug = false;
  // IsMainScene needs this index and the name below to match together, so changing one alone makes
  // it false in the main scene.
  int _mainSceneIndex = 0;
  std::string _mainSceneName = "Main Menu";
  int _gameSceneIndex = 1;
  std::string _gameSceneName = "Game";
  std::string _currentGlobalLevel = "CurrentGlobalLevel";
  std::string _stage = "Stage";
  std::string _bestLevel = "BestLevel";
  std::string _currentHits = "CurrentHits";
  std::string _bestHits = "BestHits";
  std::string _totalStars = "TotalStars";
  std::string _starCollectInSession = "StarCollectInSession";
  std::string _soundState = "SoundState";
  std::string _musicState = "MusicState";
  std::string _selectedWeaponID = "SelectedWeaponID";
  std::string _zero = "0";
  std::string _secondChance = "SecondChance";
  std::string _defaultSecondChance = "DefaultSecondChance";
  float _defaultSecondChanceValue = 0.15f;
  // Zero until Shared sets it to kWeaponsInGame, which is 12; a record built another way keeps 0
  // until its owner sets it.
  int TotalWeaponsInGame = 0;
  std::string _gameName;
  std::string _gameVersion;
  std::string _mainMenuMusic;
  // MainMenuMusicName does not read this field; it returns _mainMenuMusic.
  std::string _mainMenuMusicName;
  std::string _inGameMusic;
  std::string _inGameMusicName;
  // Neither Shared nor OnEnable touches the two switches, so they stay off until a caller sets
  // them.
  bool _isMusicOn = false;
  bool _isSoundOn = false;
  // A prefix: "TaskStatus_" followed by "number01" spells the default of taskStatus01_. Change the
  // prefix and the numbered names together, or names built from it will no longer match them.
  std::string taskStatus_ = "TaskStatus_";
  std::string taskValue_ = "TaskValue_";
  std::string taskStatus01_ = "TaskStatus_number01";
  std::string taskValue01_ = "TaskValue_number01";
  std::string taskStatus02_ = "TaskStatus_number02";
  std::string taskValue02_ = "TaskValue_number02";
  std::string taskStatus03_ = "TaskStatus_number03";
  std::string taskValue03_ = "TaskValue_number03";
  std::string achievmentValue = "AchievmentValue_";
  // The spelling is part of the key, so altering it cuts off values stored under the present text.
  // Numbers have two digits: 1 is "number01" and 10 is "number10".
  std::string achievmentValue01 = "AchievmentValue_number01";
  std::string achievmentValue02 = "AchievmentValue_number02";
  std::string achievmentValue03 = "AchievmentValue_number03";
  std::string achievmentValue04 = "AchievmentValue_number04";
  std::string achievmentValue05 = "AchievmentValue_number05";
  std::string achievmentValue06 = "AchievmentValue_number06";
  std::string achievmentValue07 = "AchievmentValue_number07";
  std::string achievmentValue08 = "AchievmentValue_number08";
  std::string achievmentValue09 = "AchievmentValue_number09";
  std::string achievmentValue10 = "AchievmentValue_number10";
  // A separate key from _currentHits; giving both the same text would make two values share one
  // stored entry.
  std::string hitsCounter_ = "HitsCounter";
  std::string _ourVK = "https://vk.com/spindrop_game";
  std::string _ourInstagram = "https://www.instagram.com/spindrop_game";
  std::string _ourTelegram = "https://t.me/spindrop_game";
  std::string _ourFB = "https://www.facebook.com/spindrop.game";
  std::string _ourTwitter = "https://twitter.com/spindrop_game";
  std::string _ourYouTube = "https://www.youtube.com/@spindrop_game";
};

}  // namespace spindrop
