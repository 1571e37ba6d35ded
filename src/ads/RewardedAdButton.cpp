/*
 * Asks the ads manager again at each update, so the caption follows content that becomes ready or
 * runs out.
 */
#include "ads/RewardedAdButton.h"

namespace spindrop {

void RewardedAdButton::Start() {
  if (!adsManager_) adsManager_ = FindObjectOfType<AdsManager>();
  Update();
}

void RewardedAdButton::Update() {
  if (!caption_) return;
  const bool ready = adsManager_ && adsManager_->HasContentReady(flow_);
  caption_->text = ready ? availableText_ : kNoVideoText;
}

}  // namespace spindrop
