#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace spindrop {

class MainLoopQueue;

// How a shown advertisement ended, with the values the video network reports.
enum class AdShowResult { Failed = 0, Skipped = 1, Finished = 2 };

const char* AdShowResultName(AdShowResult result);
// "finish", "skip" or "fail".
std::optional<AdShowResult> ParseAdViewerAnswer(std::string_view text);
const char* AdViewerAnswerWord(AdShowResult answer);

// What the advertising services share: how likely a request is filled, how
// long loading takes, how long an advertisement runs, and who watches it.
struct AdSettings {
  double fill = 1.0;          // share of requests that get content, 0 to 1
  double loadSeconds = 2.0;   // real seconds from a request to its answer
  double watchSeconds = 15.0; // running time of an advertisement
  // The viewer's answer when nobody sits at the screen; none: the player answers.
  std::optional<AdShowResult> viewer;
};

// One advertisement put on screen by a service.
struct AdShowing {
  std::string service;    // "ad network", "video", "offerwall"
  std::string placement;  // the unit, placement or content name
  double watchSeconds = 0.0;
  std::optional<AdShowResult> viewer;
};

// Draws an advertisement and tells how it ended. The game puts its own card
// on screen; without one, an unattended viewer answers after the running
// time (the whole of it for Finished, half for Skipped, at once for Failed).
class AdPresenter {
 public:
  using Done = std::function<void(AdShowResult)>;
  virtual ~AdPresenter() = default;
  virtual void Present(const AdShowing& showing, Done done) = 0;
};

// The screen the services show their advertisements on, and their common
// settings and fill draws (a source of its own, so that advertising never
// shifts the game's seeded draws).
class AdStage {
 public:
  AdStage(MainLoopQueue& queue, unsigned seed) : queue_(queue), fillDraws_(seed) {}

  AdSettings settings;

  void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  // Clears the presenter only if it is this one (a newer scene may have set its own).
  void RemovePresenter(const AdPresenter* presenter);
  // One advertisement at a time: a show while one runs fails at once.
  void Show(std::string service, std::string placement, AdPresenter::Done done);
  bool Showing() const { return showing_; }
  // True for a request that gets content, at the fill rate.
  bool DrawFill();
  MainLoopQueue& queue() { return queue_; }

 private:
  MainLoopQueue& queue_;
  std::mt19937 fillDraws_;
  AdPresenter* presenter_ = nullptr;
  bool showing_ = false;
};

}  // namespace spindrop
