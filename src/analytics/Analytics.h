#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace spindrop {

// Sends a progression event for every destroyed target. One lives for the
// whole run; a second one, brought by a later scene, removes itself.
class Analytics : public ComponentOf<Analytics> {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnEnemyDestroyed(std::int32_t _enemy);
  // The answers of the tracking prompt: each starts the service all the same.
  void OnTrackingNotDetermined();
  void OnTrackingRestricted();
  void OnTrackingDenied();
  void OnTrackingAuthorized();

  static Analytics* instance;
};

}  // namespace spindrop
