#include "targets/BackgroundManager.h"

#include "gameflow/GameControl.h"
#include "platform/common/Log.h"
#include "platform/common/Random.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"

namespace spindrop {

void BackgroundManager::Awake() { gameControl_ = FindObjectOfType<GameControl>(); }

void BackgroundManager::Start() {
  if (gameControl_ && !gameControl_->IsDemo_()) StartCoroutine(BackgroundSwitch(false));
}

std::string BackgroundManager::GetRandomSprite(bool isBossBG) const {
  const std::vector<std::string>& pictures = isBossBG ? bossBGs_ : simpleBGs_;
  if (pictures.empty()) {
    Debug::LogError(std::string("BackgroundManager: no ") + (isBossBG ? "boss" : "ordinary") +
                    " backgrounds to draw from");
    return {};
  }
  return pictures[Random::Range(0, static_cast<int>(pictures.size()))];
}

// Boss: the overlay fades in with a boss picture (the later fade wins).
// Ordinary: the overlay takes the base's picture, fades away, then the base
// cuts to a new ordinary picture.
Routine BackgroundManager::BackgroundSwitch(bool isBossBG) {
  if (!BG_1 || !BG_2) {
    Debug::LogError("BackgroundManager: BG_1 and BG_2 must both be set");
    co_return;
  }
  if (isBossBG) {
    Tweens::Fade(*BG_2, 0.0f, backgroundSwitchTime_);
    BG_2->sprite = GetRandomSprite(true);
    Tweens::Fade(*BG_2, 1.0f, backgroundSwitchTime_);
    co_return;
  }
  BG_2->sprite = BG_1->sprite;
  co_await Tweens::Fade(*BG_2, 0.0f, backgroundSwitchTime_).WaitForCompletion();
  if (BG_1) BG_1->sprite = GetRandomSprite(false);
}

}  // namespace spindrop
