#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/AdStage.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/MainLoopQueue.h"
#include "platform/services/Offerwall.h"
#include "platform/services/VideoAdNetwork.h"

namespace spindrop {

class Clock;

// The outside services of one run: advertising, analytics and notifications.
// They live as long as the engine (a process, on a phone), and everything
// they report arrives on the main loop through their queue.
class Services {
 public:
  Services(const Clock& clock, unsigned seed, bool desktopNotifications)
      : queue(clock),
        adStage(queue, seed),
        adNetwork(adStage),
        videoAds(adStage),
        offerwall(adStage),
        eventAnalytics(queue),
        notifications(desktopNotifications) {}

  // Once a frame, after the game's own routines.
  void Update() {
    queue.RunDue();
    notifications.ShowDue();
  }

  static Services& Current();

  MainLoopQueue queue;
  AdStage adStage;
  AdNetwork adNetwork;
  VideoAdNetwork videoAds;
  Offerwall offerwall;
  ProgressionAnalytics progressionAnalytics;
  EventAnalytics eventAnalytics;
  LocalNotifications notifications;
};

}  // namespace spindrop
