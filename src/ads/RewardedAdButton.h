#pragma once

#include <string>

#include "ads/AdsManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace spindrop {

// The caption of a button that asks for a rewarded advertisement: its own
// text while the flow has something to show, "No video available" while it
// has not, so a press that shows nothing is never a mystery.
class RewardedAdButton : public ComponentOf<RewardedAdButton> {
 public:
  static constexpr const char* kNoVideoText = "No video available";

  void Start() override;
  void Update() override;

  // Scene values.
  AdsManager::Flow flow_ = AdsManager::Flow::Continue;
  Ref<Text> caption_;
  std::string availableText_;
  Ref<AdsManager> adsManager_;  // found before the first frame when not set
};

}  // namespace spindrop
