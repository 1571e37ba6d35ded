/*
 * Guards a single object through the static pointer: Awake claims it or destroys the newcomer, and
 * OnDestroy releases it. Each enemy reported destroyed becomes one completed progression event.
 */
#include "analytics/Analytics.h"

#include <string>

#include "platform/common/Log.h"
#include "platform/services/Services.h"

namespace spindrop {

namespace {
// Can run more than once in a run: Start calls it, and so does each tracking answer.
void InitializeService() { Services::Current().progressionAnalytics.Initialize(); }
}  // namespace

Analytics* Analytics::instance = nullptr;

void Analytics::Awake() {
  if (instance) {
    Debug::LogWarning(
        "A second Analytics object is being destroyed: only one is allowed per scene");
    Destroy(gameObject());
    // Leaving here keeps the duplicate from taking over the pointer or being carried across
    // scenes.
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void Analytics::Start() { InitializeService(); }

// The run ends (or a test's engine goes) with the one object.
void Analytics::OnDestroy() {
  // A rejected duplicate gets here too and must not clear the pointer to the surviving object.
  if (instance == this) instance = nullptr;
}

void Analytics::OnEnemyDestroyed(std::int32_t _enemy) {
  const std::string part = "Enemy " + std::to_string(_enemy) + " destoyed";
  Debug::Log(part);
  Services::Current().progressionAnalytics.AddProgressionEvent(
      ProgressionAnalytics::ProgressionStatus::Complete, part);
}

void Analytics::OnTrackingNotDetermined() { InitializeService(); }
void Analytics::OnTrackingRestricted() { InitializeService(); }
void Analytics::OnTrackingDenied() { InitializeService(); }
void Analytics::OnTrackingAuthorized() { InitializeService(); }

}  // namespace spindrop
