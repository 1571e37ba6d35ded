/*
 * Requests the default instance only from the dependency check's callback, which holds the service
 * by reference until then.
 */
#include "analytics/AnalyticsStarter.h"

#include "platform/services/Services.h"

namespace spindrop {

void AnalyticsStarter::Start() {
  EventAnalytics& service = Services::Current().eventAnalytics;
  service.CheckAndFixDependenciesAsync([&service] { service.DefaultInstance(); });
}

}  // namespace spindrop
