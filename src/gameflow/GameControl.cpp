/*
 * Runs a game from start to loss: it counts destroyed targets, calls a boss when the count reaches
 * a multiple of the level's step, credits stars and keys, and opens and closes the panels in
 * between. Fields hold the state of the current game, while PlayerPrefs holds what must outlast a
 * scene reload, so several methods depend on writing the store before another method reads it.
 * Play is gated by `_canPlay`, which Update sets again as soon as PlayHeld reports nothing in the
 * way. Boss entries, the connection watch and delayed windows run as routines on this component.
 */
#include "gameflow/GameControl.h"

#include <cstdio>

#include "ads/AdsManager.h"
#include "analytics/Analytics.h"
#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/common/Log.h"
#include "platform/common/RunCounters.h"
#include "platform/common/Saturating.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/OfferwallInitializer.h"
#include "platform/services/Services.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Tween.h"
#include "shop/Shop.h"
#include "targets/EnemySpawner.h"
#include "tasks/TaskAchievment.h"
#include "tasks/TaskAchievmentManager.h"
#include "ui/ButtonAvailability.h"
#include "ui/PanelTransition.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

using namespace stored_keys;

constexpr int kTargetFrameRate = 30;
constexpr float kInternetCheckSeconds = 20.0f;
constexpr float kLoadingWindowSeconds = 1.0f;
constexpr float kPlayNowDelaySeconds = 3.0f;
constexpr int kBossTextFlashes = 4;
constexpr float kBossTextScale = 2.0f;
constexpr float kBossTextScaleSeconds = 0.5f;
// With four flashes held 0.25 s each, about one second passes between the call of a boss and the
// start of its spawning.
constexpr float kBossTextHoldSeconds = 0.25f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 20.0f;
constexpr int kShakeVibrato = 100;
constexpr float kShakeRandomness = 90.0f;
// How long a beaten boss's pieces fly before the window after it covers the field.
constexpr float kBossBreakSeconds = 0.9f;
constexpr const char* kAfterBossHint = "Keep the stars of this game, or double them";
constexpr const char* kNothingToDoubleHint = "No stars this game: nothing to double";
constexpr float kSpawnTimeStepPerLevel = 0.1f;
// ClearTasks walks task numbers 0 to 9, so a task numbered 10 or higher would keep its progress
// through a reset until this grows.
constexpr int kTaskCount = 10;
// Daily prizes are matched against these two units by exact text, capitals included; any other
// spelling is logged and credits nothing.
constexpr const char* kStarsUnit = "stars";
constexpr const char* kKeysUnit = "keys";
constexpr const char* kAndroidStoreURL =
    "https://play.google.com/store/apps/details?id=com.spindrop.game";

// Labels the scene leaves empty are skipped.
void ShowNumber(const Ref<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}

// The step of the destroyed-target count at which the boss comes, by level.
// Level 15 keeps whatever target was in force.
int LevelTargetFor(int level, int current) {
  // Each test leans on the ones above it: levels up to 1 give 10, 2 to 5 give 20, 6 gives 25, 7 to
  // 10 give 35, and 11 to 14 and everything from 16 give 45. The test for 15 has to stand before
  // the final return, which would otherwise take that level too.
  if (level < 2) return 10;
  if (level <= 5) return 20;
  if (level == 6) return 25;
  if (level <= 10) return 35;
  if (level == 15) return current;
  return 45;
}

// A target of 0 never matches.
bool IsNonZeroMultiple(int count, int step) { return count != 0 && step != 0 && count % step == 0; }

}  // namespace

const GameData& GameControl::Data() const { return game_Data ? *game_Data : GameData::Shared(); }

// False without a spawner, so a branch entered on true may use enemySpawner_ without testing it
// again, as GetStart and CalmContinueGame do.
bool GameControl::IsBossTime() const { return enemySpawner_ && enemySpawner_->IsBossTime_(); }

bool GameControl::BlockingPanelShown() const {
  return PanelShown(_losePanel) || PanelShown(_pausePanel) || PanelShown(afterBossScoreWindow_);
}

// Update reads this every frame, so a stop that must last longer than a frame has to show up here.
// The two flags of this class come in pairs: ThrowFailed sets throwFailing_ and ShowLosePanel
// clears it, ShowBossBreak sets bossBreaking_ and OpenAfterBossScore clears it. A flag left set
// would hold play until an explicit resumption, and even then keep Update from reopening it later.
bool GameControl::PlayHeld() const {
  return BlockingPanelShown() || isRewardedAdShown_ || throwFailing_ || bossBreaking_;
}

// The sweep zone clears what it touches, then restarts spawning and hides itself.
void GameControl::StartSweep() {
  if (!enemyScneCleanerTriggerCollider_) return;
  enemyScneCleanerTriggerCollider_->SetEnabled(true);
  enemyScneCleanerTriggerCollider_->gameObject().SetActive(true);
}

// Replaces whatever clip the music channel holds and leaves its loop setting alone, so after
// ShowLosePanel has switched looping off, a clip started here plays once.
void GameControl::PlayOnMusicChannel(const std::string& clip) {
  if (!_soundManager || !_soundManager->musicSound) return;
  _soundManager->musicSound->clip = clip;
  _soundManager->musicSound->Play();
}

void GameControl::Awake() {
  _weaponManager = FindObjectOfType<WeaponManager>();
  _soundManager = FindObjectOfType<spindrop::SoundManager>();
  enemySpawner_ = FindObjectOfType<EnemySpawner>();
  taskAchievmentManager_ = FindObjectOfType<TaskAchievmentManager>();
  dailyRewards_ = FindObjectOfType<DailyRewards>();
  // The handler captures a Ref instead of a bare pointer and tests it at each call, so a prize
  // claimed after this controller is gone is ignored and does not reach a destroyed object.
  if (dailyRewards_)
    dailyRewards_->OnPrizeClaimed.Subscribe(
        [self = Ref<GameControl>(this)](const std::string& unit, int amount) {
          if (self) self->OnDailyRewardClaimed(unit, amount);
        });
  if (!FindObjectOfType<OfferwallInitializer>(true) && offerwallInitTemplate_)
    offerwallInit_ = &Instantiate(*offerwallInitTemplate_, &transform());
}

void GameControl::Start() {
  Application::SetTargetFrameRate(kTargetFrameRate);
  Application::SetVSyncCount(0);
  StartCoroutine(CheckInternet());
  adsManager_ = FindObjectOfType<AdsManager>();
  const int buildIndex = SceneManager::GetActiveScene().buildIndex();
  // The connection watch and the advertisement manager are set up in every scene, but the labels
  // and the demo start belong to the main scene alone. The game scene only gets its loading
  // window, and other scenes get nothing more.
  if (buildIndex != Data().MainSceneIndex()) {
    if (buildIndex == Data().GameSceneIndex()) StartCoroutine(StartLoading());
    return;
  }
  UpdateUI();
  if (isDemo_) {
    SetShown(_mainMenuElements, false);
    GetStart(true);
    // GetStart loads the stored level into this field, so the demo's zero has to come after it.
    // The stored level itself is not changed.
    currentLevelValue_ = 0;
  }
}

void GameControl::Update() {
  if (!_canPlay && !PlayHeld()) _canPlay = true;
}

void GameControl::ThrowFailed() {
  throwFailing_ = true;
  _canPlay = false;
}

// Operations are known by these strings as well as by their C++ names; ShowBossBreak, for one,
// names OpenAfterBossScore in text. The compiler does not compare the two, so a renamed method
// needs its string and the callers that spell it changed together.
void GameControl::DeclareOperations(OperationList& ops) const {
  ops.Add("GetStart", &GameControl::GetStart);
  ops.Add("GetDemoStart", &GameControl::GetDemoStart);
  ops.Add("UpdateUI", &GameControl::UpdateUI);
  ops.Add("HideUI", &GameControl::HideUI);
  ops.Add("PauseGame", &GameControl::PauseGame);
  ops.Add("ShowPausePanel", &GameControl::ShowPausePanel);
  ops.Add("UnPauseGame", &GameControl::UnPauseGame);
  ops.Add("Restart", &GameControl::Restart);
  ops.Add("CheckInternet", &GameControl::CheckInternet);
  ops.Add("StartLoading", &GameControl::StartLoading);
  ops.Add("PlayHitSound", &GameControl::PlayHitSound);
  ops.Add("PlayThrowWeaponSound", &GameControl::PlayThrowWeaponSound);
  ops.Add("PlayBossPresentationSound", &GameControl::PlayBossPresentationSound);
  ops.Add("PlayGamePlayMusic", &GameControl::PlayGamePlayMusic);
  ops.Add("PlayMainMenuMusic", &GameControl::PlayMainMenuMusic);
  ops.Add("MusicPause", &GameControl::MusicPause);
  ops.Add("PlayMisstakeHitSound", &GameControl::PlayMisstakeHitSound);
  ops.Add("PlayNowMusic", &GameControl::PlayNowMusic);
  ops.Add("PlayLoseSound", &GameControl::PlayLoseSound);
  ops.Add("Hit", &GameControl::Hit);
  ops.Add("EnemyDestroyed", &GameControl::EnemyDestroyed);
  ops.Add("LevelUP", &GameControl::LevelUP);
  ops.Add("LevelTargetCorrector", &GameControl::LevelTargetCorrector);
  ops.Add("GetBoss", &GameControl::GetBoss);
  ops.Add("BossEnterAnimation", &GameControl::BossEnterAnimation);
  ops.Add("ShakeCamera", &GameControl::ShakeCamera);
  ops.Add("OpenAfterBossScore", &GameControl::OpenAfterBossScore);
  ops.Add("ShowBossBreak", &GameControl::ShowBossBreak);
  ops.Add("AddStarInSession", &GameControl::AddStarInSession);
  ops.Add("AddStar", &GameControl::AddStar);
  ops.Add("AddKey", &GameControl::AddKey);
  ops.Add("UseKeys", &GameControl::UseKeys);
  ops.Add("UpdateСurrency", &GameControl::UpdateСurrency);
  ops.Add("CollectReward", &GameControl::CollectReward);
  ops.Add("DoubleReward", &GameControl::DoubleReward);
  ops.Add("GetDoubleReward", &GameControl::GetDoubleReward);
  ops.Add("GameLose", &GameControl::GameLose);
  ops.Add("ShowLosePanel", &GameControl::ShowLosePanel);
  ops.Add("CalmContinueGame", &GameControl::CalmContinueGame);
  ops.Add("WatchContinueRewardVideo", &GameControl::WatchContinueRewardVideo);
  ops.Add("ClearProgress", &GameControl::ClearProgress);
  ops.Add("GrandClearProgress", &GameControl::GrandClearProgress);
  ops.Add("LoadGameScene", &GameControl::LoadGameScene);
  ops.Add("OpenPlayNowWindow", &GameControl::OpenPlayNowWindow);
  ops.Add("GetAndroidStoreURL", &GameControl::GetAndroidStoreURL);
}

// --- Start, pause and the connection watch -------------------------------

void GameControl::GetStart(bool isBegin) {
  SetShown(_gamePlayElements, true);
  SetShown(_mainMenuElements, false);
  PlayGamePlayMusic();
  if (isBegin) {
    // A first start applies the chosen weapon and begins spawning; the other two branches resume a
    // field that may still hold a boss or targets and have to clear it first.
    if (_weaponManager) _weaponManager->SetSelectedWeapon();
    // The first pass runs on the controller, so stopping the spawner's
    // routines does not break it.
    if (enemySpawner_) StartCoroutine(enemySpawner_->EnemySpawn());
  } else if (IsBossTime()) {
    enemySpawner_->DestroyBoss();
    enemySpawner_->StartEnemySpawn();
  } else {
    // Spawning is not started here, because the sweep zone does that itself once it has cleared
    // the field.
    StartSweep();
  }
  UnPauseGame();
  // The count resumes from the stored checkpoint: with 40 stored, the label starts at 40 and the
  // next destroyed target makes it 41.
  enemyDestroyedCount_ = PlayerPrefs::GetInt(kCheckPointHits);
  _hitsCollect = checkPointHits_;
  // Works before currentLevelValue_ is loaded below, because it reads the level from the store and
  // not from the field.
  LevelTargetCorrector();
  UpdateUI();
  currentLevelValue_ = PlayerPrefs::GetInt(Data().CurrentGlobalLevel());
  ShowNumber(_currentLevelValueText, currentLevelValue_);
  if (PlayerPrefs::HasKey(Data().CurrentGlobalLevel()) && _soundManager)
    _soundManager->UpdateAudio();
  ShowNumber(_hitAmountsText, enemyDestroyedCount_);
}

void GameControl::GetDemoStart() {
  PlayGamePlayMusic();
  UnPauseGame();
}

void GameControl::UpdateUI() {
  ShowNumber(bestScoreValueText_, PlayerPrefs::GetInt(Data().GetBestHits()));
  // This label shows the hits stored at the checkpoint, not the running count, which has its own
  // label in _hitAmountsText.
  ShowNumber(currentScoreValueText, PlayerPrefs::GetInt(kCheckPointHits));
  UpdateСurrency();
}

void GameControl::HideUI() {
  SetShown(_mainMenuElements, false);
  SetShown(_gamePlayElements, false);
}

void GameControl::PauseGame() {
  // Clearing the flag alone would last only until the next Update; the open pause panel is what
  // keeps play stopped.
  _canPlay = false;
  ShowPausePanel();
}

// The panel in front hides the network notice; the next network check shows it
// again once the panel has closed.
void GameControl::OpenBlockingPanel(const Ref<GameObject>& panel) {
  SetShown(noInternetImage_, false);
  ShowPanel(panel, true);
}

void GameControl::ShowPausePanel() {
  MusicPause();
  ShowNumber(_resultValue, enemyDestroyedCount_);
  UpdateUI();
  OpenBlockingPanel(_pausePanel);
}

// Closes all three panels that BlockingPanelShown tests, whichever of them is open. A panel added
// to that test must be closed here too, or Update could not reopen play after a resumption.
void GameControl::UnPauseGame() {
  _canPlay = true;
  ShowPanel(_pausePanel, false);
  ShowPanel(_losePanel, false);
  ShowPanel(afterBossScoreWindow_, false);
}

void GameControl::Restart() {
  // Reloading the active scene builds a new controller, so the counters in fields are lost and
  // only stored values carry over.
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
}

Routine GameControl::CheckInternet() {
  // The wait comes first, so the first check happens 20 seconds after the scene starts, not at
  // once.
  co_await WaitForSeconds{kInternetCheckSeconds};
  const NetworkReachability state = Application::internetReachability();
  Debug::Log(std::string("INTERNET STATUS: ") + NetworkReachabilityName(state));
  if (state == NetworkReachability::NotReachable) {
    _canPlay = false;
    // One panel at a time: the notice waits until the panel in front closes.
    SetShown(noInternetImage_, !BlockingPanelShown());
  } else {
    // Not behind the window after a boss or under an advertisement either:
    // no throw may start behind them.
    if (!PlayHeld() && !_demoLosePanel) _canPlay = true;
    SetShown(noInternetImage_, false);
  }
  // Each pass ends by starting the next one, which makes an endless chain. Start begins it once; a
  // further call from elsewhere would add a second chain running beside the first.
  StartCoroutine(CheckInternet());
}

Routine GameControl::StartLoading() {
  SetShown(loadingWindow_, true);
  co_await WaitForSeconds{kLoadingWindowSeconds};
  SetShown(loadingWindow_, false);
}

// --- Sound forwards --------------------------------------------------------

void GameControl::PlayHitSound() {
  if (_soundManager) _soundManager->PlayHitSound();
}

void GameControl::PlayThrowWeaponSound() {
  if (_soundManager) _soundManager->PlayThrowWeaponSound();
}

void GameControl::PlayBossPresentationSound() {
  if (_soundManager) _soundManager->PlayBossPresentationSound();
}

void GameControl::PlayGamePlayMusic() {
  if (_soundManager) _soundManager->PlayGamePlayMusic();
}

void GameControl::PlayMainMenuMusic() {
  if (_soundManager) _soundManager->PlayMainMenuMusic();
}

void GameControl::MusicPause() {
  if (_soundManager) _soundManager->MusicPause();
}

// A failed throw makes no sound of the controller's own.
void GameControl::PlayMisstakeHitSound() {}

void GameControl::PlayNowMusic() {
  if (isDemo_) PlayOnMusicChannel(playNowClip_);
}

void GameControl::PlayLoseSound() {
  if (isDemo_) PlayOnMusicChannel(failedClip_);
}

// --- Hits, levels and bosses ---------------------------------------------

void GameControl::Hit() {
  // Hits on the boss are not counted; the count already includes the target
  // this hit destroyed, so the boss comes with the very hit that reaches it.
  if (!IsBossTime() && _canPlay) {
    _hitsCollect = SaturatingAdd(_hitsCollect, 1);
    PlayerPrefs::SetInt(Data().GetCurrentHits(), _hitsCollect);
    PlayerPrefs::SetInt(Data().HitsCounter_(), _hitsCollect);
    RunCounters::Add("hits");
    if (!isDemo_ || isPresentationDemoMode_) {
      // The test is on multiples of the whole count, not on targets since the last boss. If the
      // step changes from 20 to 25 at a count of 40, the next boss comes at 50, after 10 more
      // targets.
      if (IsNonZeroMultiple(enemyDestroyedCount_, levelTarget_)) {
        SendEvent("completed_to_" + std::to_string(PlayerPrefs::GetInt(Data().CurrentGlobalLevel())) +
                  "_boss");
        // Set before the entry begins, so that a hit landing during the boss text is no longer
        // counted and cannot call a second boss.
        if (enemySpawner_) enemySpawner_->SetIsBossTime_(true);
        GetBoss();
      }
      if (IsNonZeroMultiple(enemyDestroyedCount_, finishTarget_)) SetShown(comingSoonPanel_, true);
    }
  }
  // Task progress and the shake follow every hit, including those on a boss that the block above
  // leaves uncounted.
  if (taskAchievmentManager_) taskAchievmentManager_->ProgressCheck();
  StartCoroutine(ShakeCamera());
}

void GameControl::EnemyDestroyed() {
  enemyDestroyedCount_ = SaturatingAdd(enemyDestroyedCount_, 1);
  // The lifetime total lives only in the store and grows beside the count of this game, which
  // GameLose sets back to 0.
  PlayerPrefs::SetInt(kTotalEnemyDestroyed, SaturatingAdd(PlayerPrefs::GetInt(kTotalEnemyDestroyed), 1));
  ShowNumber(_hitAmountsText, enemyDestroyedCount_);
  SendEvent("enemy_" + std::to_string(enemyDestroyedCount_) + "_destroyed");
  if (Analytics::instance) Analytics::instance->OnEnemyDestroyed(enemyDestroyedCount_);
}

void GameControl::LevelUP(int levelAmount) {
  currentLevelValue_ = SaturatingAdd(currentLevelValue_, levelAmount);
  // Must be stored before LevelTargetCorrector runs below, since that reads the level from the
  // store. Going from level 5 to 6 this way moves the step from 20 to 25.
  PlayerPrefs::SetInt(Data().CurrentGlobalLevel(), currentLevelValue_);
  // The badge shows the level the boss has just given.
  ShowNumber(_currentLevelValueText, currentLevelValue_);
  if (enemySpawner_)
    enemySpawner_->SetSpawnTime_(enemySpawner_->SpawnTime_() + kSpawnTimeStepPerLevel);
  LevelTargetCorrector();
}

void GameControl::LevelTargetCorrector() {
  // The current step is passed in for level 15: reached from level 14 it stays at 45, while a
  // scene loaded at level 15 keeps the value the scene gave levelTarget_.
  levelTarget_ = LevelTargetFor(PlayerPrefs::GetInt(Data().CurrentGlobalLevel()), levelTarget_);
}

void GameControl::GetBoss() {
  RunCounters::Add("bossesCalled");
  StartCoroutine(BossEnterAnimation());
  if (isDemo_ && isPresentationDemoMode_ && _soundManager) _soundManager->PlayDemoEvilLaught();
}

Routine GameControl::BossEnterAnimation() {
  if (enemySpawner_) {
    // Spawning stops before the field is cleared, so that no new target appears behind the
    // clearing. This entry runs on the controller, so stopping the spawner's routines does not end
    // it.
    enemySpawner_->StopAllCoroutines();
    enemySpawner_->DestroyAllSimpleEnemy();
  }
  PlayBossPresentationSound();
  for (int flash = 0; flash < kBossTextFlashes; ++flash) {
    if (bossTextObject_) {
      bossTextObject_->SetActive(true);
      Tweens::Scale(*bossTextObject_, kBossTextScale, kBossTextScaleSeconds);
    }
    co_await WaitForSeconds{kBossTextHoldSeconds};
    if (bossTextObject_) {
      Tweens::Scale(*bossTextObject_, 1.0f, kBossTextScaleSeconds);
      bossTextObject_->SetActive(false);
    }
  }
  // The spawner is tested again because about a second of waiting lies between the start of this
  // routine and here.
  if (enemySpawner_) StartCoroutine(enemySpawner_->BossEnemySpawn());
}

Routine GameControl::ShakeCamera() {
  if (shakeTarget_)
    Tweens::ShakePosition(*shakeTarget_, kShakeSeconds, kShakeStrength, kShakeVibrato,
                          kShakeRandomness, false, true);
  // The tween runs on by itself; this one suspension is what makes the function a coroutine, which
  // its Routine return type calls for.
  co_await NextFrame{};
}

void GameControl::ShowBossBreak() {
  // The flag bridges the 0.9 seconds in which no panel is open yet; without it Update would reopen
  // play while the pieces still fly.
  bossBreaking_ = true;
  _canPlay = false;
  Invoke("OpenAfterBossScore", kBossBreakSeconds);
}

// With no stars of this game there is nothing to double: the offer is greyed
// and the hint says why.
void GameControl::OpenAfterBossScore() {
  // The hold passes from the flag to the window within this one call, so no Update falls between
  // them and lets a throw start.
  bossBreaking_ = false;
  OpenBlockingPanel(afterBossScoreWindow_);
  ShowNumber(starCollectScoreText_, _starCollect);
  // With 7 stars collected the window offers 7 to keep or 14 after the advertisement. Nothing is
  // changed here; GetDoubleReward does the doubling.
  ShowNumber(doubleStarCollectScoreText_, SaturatingAdd(_starCollect, _starCollect));
  const bool anything = _starCollect > 0;
  if (doubleRewardButton_) SetButtonAvailable(*doubleRewardButton_, anything);
  if (afterBossHint_) afterBossHint_->text = anything ? kAfterBossHint : kNothingToDoubleHint;
}

// --- Stars, keys and rewards ---------------------------------------------

void GameControl::AddStarInSession(int amount) {
  // These stars belong to the current game only and join the total balance in GameLose.
  _starCollect = SaturatingAdd(_starCollect, amount);
  PlayerPrefs::SetInt(Data().StarCollectInSession(), _starCollect);
  if (_soundManager && _soundManager->gameSound) {
    _soundManager->gameSound->clip = _soundManager->pickupClip;
    _soundManager->gameSound->Play();
  }
  ShowNumber(_starCountText, _starCollect);
}

void GameControl::AddStar(int amount) {
  // Adds to the stored balance, so a stale field does no harm. With 50 stored and 5 added, the
  // field holds 50 until UpdateUI reads back 55.
  _totalStarCount = PlayerPrefs::GetInt(Data().GetTotalStars());
  PlayerPrefs::SetInt(Data().GetTotalStars(), SaturatingAdd(_totalStarCount, amount));
  Debug::Log("Stars added: " + std::to_string(amount) + ", balance " +
             std::to_string(PlayerPrefs::GetInt(Data().GetTotalStars())));
  UpdateUI();
}

void GameControl::AddKey(int amount) {
  _totalKeyCountValue = PlayerPrefs::GetInt(kTotalKeys);
  PlayerPrefs::SetInt(kTotalKeys, SaturatingAdd(_totalKeyCountValue, amount));
  Debug::Log("Keys added: " + std::to_string(amount) + ", balance " +
             std::to_string(PlayerPrefs::GetInt(kTotalKeys)));
  UpdateUI();
}

void GameControl::UseKeys() {
  const int keys = PlayerPrefs::GetInt(kTotalKeys);
  // With no key nothing is spent and the game does not continue, so this method cannot take the
  // balance below zero.
  if (keys < 1) return;
  PlayerPrefs::SetInt(kTotalKeys, keys - 1);
  // Show the spent key at once rather than at the next refresh.
  UpdateUI();
  CalmContinueGame();
}

// Brings the star and key fields back in step with the store, then shows them. The capital С in
// this name is the Cyrillic letter, in the declaration, the calls and the operation string alike,
// so a search typed with a Latin C does not find it.
void GameControl::UpdateСurrency() {
  _totalStarCount = PlayerPrefs::GetInt(Data().GetTotalStars());
  ShowNumber(_totalStarCountText, _totalStarCount);
  _totalKeyCountValue = PlayerPrefs::GetInt(kTotalKeys);
  ShowNumber(_totalKeyCounterText, _totalKeyCountValue);
  ShowNumber(_totalKeysCounterInGame, _totalKeyCountValue);
}

void GameControl::CollectReward() {
  // Keeping the stars pays nothing into the total; they stay with the running game, which goes on
  // through CalmContinueGame.
  PlayerPrefs::SetInt(Data().StarCollectInSession(), _starCollect);
  ShowNumber(_starCountText, _starCollect);
  if (_soundManager) _soundManager->PlayButtonSound();
  CalmContinueGame();
}

void GameControl::DoubleReward() {
  // The same condition greys the button in OpenAfterBossScore, so the two must change together.
  if (_starCollect <= 0) {
    Debug::Log("No stars this game to double: no advertisement shown");
    return;
  }
  if (adsManager_) adsManager_->ShowDoubleCollecteRewarded();
}

void GameControl::GetDoubleReward() {
  SendEvent("double_reward_after_boss");
  // Doubles the stars of the running game, 7 becoming 14, and stores and shows the result before
  // play goes on. The total balance is not touched.
  _starCollect = SaturatingAdd(_starCollect, _starCollect);
  PlayerPrefs::SetInt(Data().StarCollectInSession(), _starCollect);
  ShowNumber(_starCountText, _starCollect);
  if (_soundManager) _soundManager->PlayButtonSound();
  CalmContinueGame();
}

// --- Losing and continuing -----------------------------------------------

void GameControl::GameLose() {
  // The best count has to be compared before enemyDestroyedCount_ is cleared at the end.
  if (PlayerPrefs::GetInt(Data().GetBestHits()) < enemyDestroyedCount_)
    PlayerPrefs::SetInt(Data().GetBestHits(), enemyDestroyedCount_);
  // Adds to the field, which UpdateСurrency keeps equal to the stored balance. The sum must be
  // stored before UpdateUI, which reads the field back from the store. With 50 in the balance and
  // 7 collected it becomes 57, and a repeated call adds 0 because _starCollect is cleared below.
  _totalStarCount = SaturatingAdd(_totalStarCount, _starCollect);
  PlayerPrefs::SetInt(Data().GetTotalStars(), _totalStarCount);
  UpdateUI();
  _starCollect = 0;
  enemyDestroyedCount_ = 0;
}

void GameControl::ShowLosePanel() {
  RunCounters::Add("gamesLost");
  // The failed throw has done its part in holding play; in an ordinary game the lose panel opened
  // further down takes over within the same call.
  throwFailing_ = false;
  // Either demo flag leads to the demo ending below, without records or the lose panel.
  if (!isDemo_ && !isPresentationDemoMode_) {
    MusicPause();
    _canPlay = false;
    // GameLose clears this count, so the result label shows the game's own number only when this
    // runs before it.
    ShowNumber(_resultValue, enemyDestroyedCount_);
    UpdateUI();
    if (PlayerPrefs::GetInt(Data().GetBestLevel()) < currentLevelValue_) {
      PlayerPrefs::SetInt(Data().GetBestLevel(), currentLevelValue_);
      SetShown(_newRecordObject, true);
    }
    OpenBlockingPanel(_losePanel);
    SetShown(_continueRewardButton, true);
    return;
  }
  if (enemySpawner_) enemySpawner_->DestroyAllSimpleEnemy();
  SetShown(_demoLosePanel, true);
  StartCoroutine(OpenPlayNowWindow());
  // The lose music that follows plays once.
  if (_soundManager && _soundManager->musicSound) _soundManager->musicSound->loop = false;
  _canPlay = false;
}

void GameControl::CalmContinueGame() {
  // Tested while the panel is still open, since UnPauseGame closes it at the end. The after-boss
  // window also leads here, and going on from it does not count as a continue.
  if (PanelShown(_losePanel)) RunCounters::Add("continues");
  if (_weaponManager) _weaponManager->target_ = nullptr;
  // Comes before the boss branch because BossEnterAnimation stops the spawner's routines; started
  // after it, ordinary targets would spawn during the entry.
  if (enemySpawner_) enemySpawner_->StartEnemySpawn();
  if (IsBossTime()) {
    // Lost during the boss: it enters anew with full health.
    enemySpawner_->DestroyBoss();
    GetBoss();
    _canPlay = true;
    PlayBossPresentationSound();
  } else {
    StartSweep();
    PlayGamePlayMusic();
  }
  UnPauseGame();
}

void GameControl::WatchContinueRewardVideo() {
  SendEvent("continue_reward_video");
  if (adsManager_) adsManager_->ShowContinueRewarded();
}

void GameControl::OnDailyRewardClaimed(const std::string& unit, int amount) {
  if (unit == kStarsUnit)
    AddStar(amount);
  else if (unit == kKeysUnit)
    AddKey(amount);
  else
    Debug::LogWarning("Daily prize of " + std::to_string(amount) + " in the unknown unit \"" +
                      unit + "\": nothing credited");
}

// --- Progress resets -----------------------------------------------------

void GameControl::ClearProgress() {
  // Deleted, not zeroed, because GetStart uses HasKey to tell whether a level was ever stored.
  // Star and key balances, sound switches and weapon data survive this reset.
  PlayerPrefs::DeleteKey(Data().CurrentGlobalLevel());
  for (const std::string& key :
       {Data().StarCollectInSession(), Data().GetBestLevel(), Data().GetCurrentHits(),
        Data().GetBestHits(), std::string(kTotalBossDestroyed), std::string(kTotalEnemyDestroyed),
        Data().HitsCounter_(), std::string(kCheckPointHits)})
    PlayerPrefs::SetInt(key, 0);
  ClearTasks();
  PlayerPrefs::SetInt(Data().SelectedWeaponID(), 0);
  // The reload comes last, so that the new scene reads only values already reset.
  Restart();
}

void GameControl::GrandClearProgress() {
  PlayerPrefs::DeleteKey(Data().CurrentGlobalLevel());
  for (const std::string& key : {Data().StarCollectInSession(), Data().GetBestLevel(),
                                 Data().GetCurrentHits(), Data().GetBestHits()})
    PlayerPrefs::SetInt(key, 0);
  // From here on the reset also covers what ClearProgress keeps: both balances, the sound and
  // music switches, weapon data and daily rewards.
  PlayerPrefs::DeleteKey(Data().GetTotalStars());
  PlayerPrefs::SetInt(kTotalBossDestroyed, 0);
  PlayerPrefs::SetInt(kTotalEnemyDestroyed, 0);
  PlayerPrefs::DeleteKey(kTotalKeys);
  PlayerPrefs::SetInt(Data().HitsCounter_(), 0);
  PlayerPrefs::SetInt(kCheckPointHits, 0);
  // The switches are stored as text and go back to on, so a reset also ends a muted state.
  PlayerPrefs::SetString(Data().MusicState(), kSwitchOn);
  PlayerPrefs::SetString(Data().SoundState(), kSwitchOn);
  ClearTasks();
  if (shop_) shop_->DeleteWeaponData();
  if (dailyRewards_) dailyRewards_->Reset();
  PlayerPrefs::SetInt(Data().SelectedWeaponID(), 0);
  Restart();
}

void GameControl::SendEvent(const std::string& name) {
  Services::Current().eventAnalytics.LogEvent(name);
}

void GameControl::ClearTasks() {
  for (int number = 0; number < kTaskCount; ++number) {
    // Each task has two stored values, keyed by a prefix followed by the task's name. A name
    // changed in NameOf would leave the values under the old keys behind, out of reach of this
    // reset.
    const std::string name = TaskAchievment::NameOf(static_cast<TaskAchievment::TaskNumber>(number));
    PlayerPrefs::SetInt(Data().AchievmentValue() + name, 0);
    PlayerPrefs::SetInt(Data().TaskStatus_() + name, 0);
  }
}

// --- Scene loading and the demo's end ------------------------------------

void GameControl::LoadGameScene() { SceneManager::LoadScene(Data().MainSceneIndex()); }

Routine GameControl::OpenPlayNowWindow() {
  // ShowLosePanel starts this wait, so the demo's lose panel stands alone for 3 seconds before the
  // closing music and window come up.
  co_await WaitForSeconds{kPlayNowDelaySeconds};
  PlayNowMusic();
  SetShown(playNowWindow_, true);
}

void GameControl::GetAndroidStoreURL() { Application::OpenURL(kAndroidStoreURL); }

}  // namespace spindrop
