/*
 * Puts one advertisement at a time on screen for the services and reports how it ended. Show marks
 * the stage busy and hands over to the presenter or, with none set, picks an answer and a delay
 * itself. Both ways end in the same finish callback, which frees the stage and posts the result to
 * the service.
 */
#include "platform/services/AdStage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/common/Log.h"
#include "platform/services/MainLoopQueue.h"

namespace spindrop {

namespace {
constexpr double kFailAfterSeconds = 0.5;
constexpr std::array<std::pair<AdShowResult, const char*>, 3> kViewerAnswers{
    {{AdShowResult::Finished, "finish"},
     {AdShowResult::Skipped, "skip"},
     {AdShowResult::Failed, "fail"}}};
}  // namespace

const char* AdShowResultName(AdShowResult result) {
  switch (result) {
    case AdShowResult::Failed:
      return "Failed";
    case AdShowResult::Skipped:
      return "Skipped";
    case AdShowResult::Finished:
      return "Finished";
  }
  return "?";
}

// The match is exact, case included: "skip" is understood, "Skip" gives no answer.
std::optional<AdShowResult> ParseAdViewerAnswer(std::string_view text) {
  for (const auto& [answer, word] : kViewerAnswers)
    if (text == word) return answer;
  return std::nullopt;
}

const char* AdViewerAnswerWord(AdShowResult answer) {
  for (const auto& [known, word] : kViewerAnswers)
    if (known == answer) return word;
  return "?";
}

void AdStage::RemovePresenter(const AdPresenter* presenter) {
  if (presenter_ == presenter) presenter_ = nullptr;
}

void AdStage::Show(std::string service, std::string placement, AdPresenter::Done done) {
  if (showing_) {
    Debug::LogWarning("An advertisement is already on screen; " + service + " \"" + placement +
                      "\" fails");
    // The refusal goes through the queue as a normal ending does, and showing_ stays set for the
    // advertisement still running.
    queue_.Post(0.0, [done] { done(AdShowResult::Failed); });
    return;
  }
  showing_ = true;
  Debug::Log("Advertisement shown: " + service + " \"" + placement + "\"");
  auto finish = [this, done, service, placement](AdShowResult result) {
    // Freed before the result is posted, so that the service can show another advertisement from
    // its done callback.
    showing_ = false;
    Debug::Log("Advertisement " + service + " \"" + placement + "\" ended: " +
               AdShowResultName(result));
    // The ending reaches the service on the main loop, after the presenter's frame.
    queue_.Post(0.0, [done, result] { done(result); });
  };
  const AdShowing showing{service, placement, settings.watchSeconds, settings.viewer};
  if (presenter_) {
    presenter_->Present(showing, finish);
    return;
  }
  const AdShowResult answer = settings.viewer.value_or(AdShowResult::Finished);
  // With 15 seconds of running time, Finished comes after 15, Skipped after 7.5 and Failed after
  // 0.5. A running time of 0.2 makes Failed come at 0.2, never later than the end.
  const double after = answer == AdShowResult::Finished  ? settings.watchSeconds
                       : answer == AdShowResult::Skipped ? settings.watchSeconds / 2.0
                                                         : std::min(kFailAfterSeconds, settings.watchSeconds);
  queue_.Post(after, [finish, answer] { finish(answer); });
}

bool AdStage::DrawFill() {
  // The two extremes are settled without a draw, so they leave the generator where it was. In
  // between, a fill of 0.25 grants about one request in four.
  if (settings.fill >= 1.0) return true;
  if (settings.fill <= 0.0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(fillDraws_) < settings.fill;
}

}  // namespace spindrop
