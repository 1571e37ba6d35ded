/*
 * Runs one advertisement at a time on the card. Present stores the showing and its callback,
 * Update adds up the time and redraws through Refresh, and Close or a viewer's answer leads to
 * End, which hides the card and reports the result. The stored callback doubles as the state:
 * while it is empty, Update and Close do nothing.
 */
#include "ads/HouseAdCard.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"

namespace spindrop {

namespace {
// An unattended viewer's failed video gives up after this long.
constexpr double kFailAfterSeconds = 0.5;
}  // namespace

void HouseAdCard::Awake() {
  Services::Current().adStage.SetPresenter(this);
  focus_ = FindObjectOfType<KeyboardFocus>();
}

void HouseAdCard::OnDestroy() {
  if (Engine::HasCurrent()) Services::Current().adStage.RemovePresenter(this);
}

void HouseAdCard::DeclareOperations(OperationList& ops) const { ops.Add("Close", &HouseAdCard::Close); }

void HouseAdCard::Present(const AdShowing& showing, Done done) {
  // A showing still open is reported as failed before its callback is overwritten, so its caller
  // still gets an answer.
  if (done_) End(AdShowResult::Failed);
  showing_ = showing;
  done_ = std::move(done);
  elapsed_ = 0.0;
  SetShown(card_, true);
  if (focus_ && closeButton_) focus_->Focus(*closeButton_);
  Refresh();
}

void HouseAdCard::Close() {
  if (!done_) return;
  End(elapsed_ >= showing_.watchSeconds ? AdShowResult::Finished : AdShowResult::Skipped);
}

void HouseAdCard::End(AdShowResult result) {
  SetShown(card_, false);
  // The callback may show the next advertisement at once.
  Done done = std::exchange(done_, nullptr);
  done(result);
}

// Real time: the game's time may stand still behind the card.
void HouseAdCard::Update() {
  if (!done_) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (showing_.viewer) {
    const double watch = showing_.watchSeconds;
    switch (*showing_.viewer) {
      case AdShowResult::Finished:
        if (elapsed_ >= watch) return Close();
        break;
      case AdShowResult::Skipped:
        // With a watch time of 10 s this closes at 5 s, where Close finds the countdown unfinished
        // and reports a skip.
        if (elapsed_ >= watch / 2.0) return Close();
        break;
      case AdShowResult::Failed:
        if (elapsed_ >= std::min(kFailAfterSeconds, watch)) return End(AdShowResult::Failed);
        break;
    }
  }
  Refresh();
}

void HouseAdCard::Refresh() {
  const double watch = showing_.watchSeconds;
  const bool earned = elapsed_ >= watch;
  // A watch time of zero counts as complete, which also avoids dividing by zero.
  const double share = watch > 0.0 ? std::min(1.0, elapsed_ / watch) : 1.0;
  if (countdownText_)
    countdownText_->text =
        earned ? "REWARD EARNED!"
               : "Reward in " + std::to_string(static_cast<int>(std::ceil(watch - elapsed_))) + " s";
  if (closeText_) closeText_->text = earned ? "CLOSE" : "SKIP";
  if (progressFill_) {
    const float width = progressWidth_ * static_cast<float>(share);
    progressFill_->size.x = width;
    // Moving the centre by half the missing width holds the left edge still: at 30 of 100 the
    // centre is at -35 and the edge at -50, as at full width.
    progressFill_->transform().SetLocalPosition({(width - progressWidth_) / 2.0f,
                                                 progressFill_->transform().localPosition().y});
  }
}

}  // namespace spindrop
