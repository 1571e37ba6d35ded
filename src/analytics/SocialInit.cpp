#include "analytics/SocialInit.h"

#include "platform/common/Log.h"
#include "platform/services/Services.h"

namespace spindrop {

void SocialInit::Awake() {
  EventAnalytics& sdk = Services::Current().eventAnalytics;
  if (sdk.IsSocialInitialized()) {
    sdk.ActivateApp();
    return;
  }
  // The SDK outlives the scene: its callbacks must not reach a removed object.
  sdk.InitSocial(
      [self = Ref<SocialInit>(this)] {
        if (self) self->InitCallback();
      },
      [self = Ref<SocialInit>(this)](bool shown) {
        if (self) self->OnHideGame(shown);
      });
}

void SocialInit::InitCallback() {
  EventAnalytics& sdk = Services::Current().eventAnalytics;
  if (sdk.IsSocialInitialized())
    sdk.ActivateApp();
  else
    Debug::LogError("The social network SDK failed to initialise");
}

void SocialInit::OnHideGame(bool /*isGameShown*/) {}

}  // namespace spindrop
