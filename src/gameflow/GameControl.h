#pragma once

#include <string>

#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace spindrop {

class AdsManager;
class Button;
class DailyRewards;
class EnemySpawner;
class GameData;
class Shop;
class TaskAchievmentManager;
class WeaponManager;

// The hub of a game: counters and flags of the current game, the references to
// the other managers and to the menu and play-field interface, and the
// operations that start, pause, score, lose, continue and restart a game.
// Play is gated by `_canPlay`: whoever clears it relies on the per-frame step
// or an explicit resumption to set it again.
class GameControl : public ComponentOf<GameControl> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  // Start, pause and the connection watch.
  void GetStart(bool isBegin);
  void GetDemoStart();
  void UpdateUI();
  void HideUI();
  void PauseGame();
  void ShowPausePanel();
  void UnPauseGame();
  void Restart();
  Routine CheckInternet();
  Routine StartLoading();

  // Sound forwards.
  void PlayHitSound();
  void PlayThrowWeaponSound();
  void PlayBossPresentationSound();
  void PlayGamePlayMusic();
  void PlayMainMenuMusic();
  void MusicPause();
  void PlayMisstakeHitSound();
  void PlayNowMusic();
  void PlayLoseSound();

  // Hits, levels and bosses.
  void Hit();
  void EnemyDestroyed();
  void LevelUP(int levelAmount);
  void LevelTargetCorrector();
  void GetBoss();
  Routine BossEnterAnimation();
  Routine ShakeCamera();
  // A beaten boss: its break shows for a moment, then the window after it opens.
  void ShowBossBreak();
  void OpenAfterBossScore();

  // Stars, keys and rewards.
  void AddStarInSession(int amount);
  void AddStar(int amount);
  void AddKey(int amount);
  void UseKeys();
  void UpdateСurrency();
  void CollectReward();
  void DoubleReward();
  void GetDoubleReward();
  // Credits a claimed daily prize: "stars" or "keys", anything else nothing.
  void OnDailyRewardClaimed(const std::string& unit, int amount);

  // Losing and continuing.
  void GameLose();
  void ShowLosePanel();
  void CalmContinueGame();
  void WatchContinueRewardVideo();

  // Progress resets.
  void ClearProgress();
  void GrandClearProgress();

  // Scene loading and the demo's end.
  void LoadGameScene();
  Routine OpenPlayNowWindow();
  void GetAndroidStoreURL();

  // Accessors other components use.
  spindrop::SoundManager* SoundManager() const { return _soundManager.get(); }
  void SetSoundManager(spindrop::SoundManager* value) { _soundManager = value; }
  bool CanPlay() const { return _canPlay; }
  void SetCanPlay(bool value) { _canPlay = value; }
  // The lose, pause or after-boss panel shows: no throw may start.
  bool BlockingPanelShown() const;
  // Such a panel, a rewarded advertisement, a failed throw or a boss breaking
  // holds play: nothing may let a throw start until it is over.
  bool PlayHeld() const;
  // A failed throw stops play until the game is lost: the falling weapon's
  // half second is a freeze, and no tap in it throws again.
  void ThrowFailed();
  bool IsThrowFailing() const { return throwFailing_; }
  bool GameLose_() const { return gameLose_; }
  void SetGameLose_(bool value) { gameLose_ = value; }
  int CurrentLevelValue_() const { return currentLevelValue_; }
  void SetCurrentLevelValue_(int value) { currentLevelValue_ = value; }
  int TotalStarCount_() const { return _totalStarCount; }
  void SetTotalStarCount_(int value) { _totalStarCount = value; }
  int CheckPointHits_() const { return checkPointHits_; }
  void SetCheckPointHits_(int value) { checkPointHits_ = value; }
  int HitsCollect() const { return _hitsCollect; }
  void SetHitsCollect(int value) { _hitsCollect = value; }
  int CheckPointLevel_() const { return checkPointLevel_; }
  void SetCheckPointLevel_(int value) { checkPointLevel_ = value; }
  int EnemyDestroyedCount_() const { return enemyDestroyedCount_; }
  void SetEnemyDestroyedCount_(int value) { enemyDestroyedCount_ = value; }
  Canvas* Canvas_() const { return canvas_.get(); }
  void SetCanvas_(Canvas* value) { canvas_ = value; }
  bool IsLose_() const { return isLose_; }
  void SetIsLose_(bool value) { isLose_ = value; }
  int LevelTarget_() const { return levelTarget_; }
  void SetLevelTarget_(int value) { levelTarget_ = value; }
  bool IsDemo_() const { return isDemo_; }
  void SetIsDemo_(bool value) { isDemo_ = value; }
  GameObject* DemoLosePanel() const { return _demoLosePanel.get(); }
  void SetDemoLosePanel(GameObject* value) { _demoLosePanel = value; }
  GameObject* DemoLosePanel1() const { return _demoLosePanel.get(); }
  void SetDemoLosePanel1(GameObject* value) { _demoLosePanel = value; }
  bool IsOnlyDemoBoss_() const { return isOnlyDemoBoss_; }
  void SetIsOnlyDemoBoss_(bool value) { isOnlyDemoBoss_ = value; }
  bool IsPresentationDemoMode_() const { return isPresentationDemoMode_; }
  void SetIsPresentationDemoMode_(bool value) { isPresentationDemoMode_ = value; }
  GameObject* LoadingWindow_() const { return loadingWindow_.get(); }
  void SetLoadingWindow_(GameObject* value) { loadingWindow_ = value; }
  GameObject* LosePanel() const { return _losePanel.get(); }
  void SetLosePanel(GameObject* value) { _losePanel = value; }
  GameObject* PausePanel() const { return _pausePanel.get(); }
  void SetPausePanel(GameObject* value) { _pausePanel = value; }
  GameObject* AfterBossScoreWindow_() const { return afterBossScoreWindow_.get(); }
  void SetAfterBossScoreWindow_(GameObject* value) { afterBossScoreWindow_ = value; }
  bool IsRewardedAdShown_() const { return isRewardedAdShown_; }
  void SetIsRewardedAdShown_(bool value) { isRewardedAdShown_ = value; }
  Text* DebugText_() const { return debugText_.get(); }
  void SetDebugText_(Text* value) { debugText_ = value; }

  // Fields in declared order: scene values unless noted. Clips are clip names.
  float timeScaleValue_ = 0.0f;
  bool isDemo_ = false;
  bool isOnlyDemoBoss_ = false;
  bool isPresentationDemoMode_ = false;
  Ref<GameObject> playNowWindow_;
  std::string failedClip_;
  std::string playNowClip_;
  Ref<GameObject> noInternetImage_;
  Ref<GameObject> offerwallInitTemplate_;
  Ref<GameObject> loadingWindow_;
  Ref<Text> debugText_;
  GameData* game_Data = nullptr;  // the shared record unless the scene sets one
  Ref<GameObject> shakeTarget_;
  Ref<Canvas> canvas_;
  Ref<AdsManager> adsManager_;      // found
  Ref<GameObject> offerwallInit_;   // created when the scene has no offerwall initialiser
  Ref<GameObject> comingSoonPanel_;
  Ref<Text> _currentLevelValueText;
  int currentLevelValue_ = 0;
  int levelTarget_ = 0;
  int finishTarget_ = 0;
  Ref<Text> _hitAmountsText;
  Ref<BoxCollider2D> enemyScneCleanerTriggerCollider_;
  Ref<Text> bestScoreValueText_;
  Ref<Text> currentScoreValueText;
  Ref<GameObject> _newRecordObject;
  Ref<Shop> shop_;
  Ref<Text> _starCountText;
  Ref<Text> _totalStarCountText;
  int _totalStarCount = 0;
  Ref<Text> _totalKeyCounterText;
  Ref<Text> _totalKeysCounterInGame;
  int _totalKeyCountValue = 0;
  Ref<GameObject> _continueRewardButton;
  Ref<GameObject> _losePanel;
  Ref<GameObject> _demoLosePanel;
  Ref<GameObject> _pausePanel;
  Ref<Text> _resultValue;
  Ref<spindrop::SoundManager> _soundManager;  // found
  Ref<GameObject> _secondChanceObject;
  Ref<WeaponManager> _weaponManager;  // found
  Ref<GameObject> _mainMenuElements;
  Ref<GameObject> _gamePlayElements;
  bool _canPlay = false;
  bool throwFailing_ = false;
  // A beaten boss breaks in full view first; play waits for the window after it.
  bool bossBreaking_ = false;
  bool isRewardedAdShown_ = false;
  bool isLose_ = false;
  bool gameLose_ = false;
  Ref<GameObject> _tapToPlayObject;
  Ref<GameObject> bossTextObject_;
  bool secondChanceActive = false;
  float secondChanceValue = 0.0f;
  Ref<GameObject> afterBossScoreWindow_;
  Ref<Text> starCollectScoreText_;
  Ref<Text> doubleStarCollectScoreText_;
  Ref<Button> doubleRewardButton_;
  Ref<Text> afterBossHint_;
  Ref<AudioSource> audioSource_;
  Ref<EnemySpawner> enemySpawner_;  // found
  Ref<TaskAchievmentManager> taskAchievmentManager_;  // found
  Ref<DailyRewards> dailyRewards_;  // found
  int _hitsCollect = 0;
  int checkPointHits_ = 0;
  int checkPointLevel_ = 0;
  int _starCollect = 0;
  int enemyDestroyedCount_ = 0;
  std::string m_ReachabilityText;

 private:
  const GameData& Data() const;
  bool IsBossTime() const;
  void StartSweep();
  void OpenBlockingPanel(const Ref<GameObject>& panel);
  void ClearTasks();
  void SendEvent(const std::string& name);
  void PlayOnMusicChannel(const std::string& clip);
};

}  // namespace spindrop
