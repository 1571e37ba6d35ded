/*
 * Keeps the current run of hits and the best run, and passes each outcome on to the labels and
 * effects. A hit lengthens the run; a blocked knife or an escaped target goes through EndRun,
 * which clears the run but leaves the best alone. The best is read from its file in Start and
 * written again only when a run passes it.
 */
#include "minishooter/MiniShooterScore.h"

#include "minishooter/MiniShooterBest.h"
#include "minishooter/MiniShooterEffects.h"
#include "minishooter/WeaponController.h"
#include "platform/common/Log.h"
#include "platform/common/Saturating.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {
// {"best": N} takes a few bytes; anything far bigger is not ours.
constexpr std::size_t kMaxFileBytes = 1024;
}  // namespace

void MiniShooterScore::Start() {
  LoadBest();
  Show();
}

void MiniShooterScore::TargetHit(const GameObject& body, const GameObject& weapon) {
  // A knife that is still the active weapon was never thrown, so the contact ends the run with no
  // burst. Without a weapons reference every contact counts as a hit.
  if (weapons && weapons->activeWeapon() == &weapon) {
    TargetEscaped();
    return;
  }
  score_ = SaturatingAdd(score_, 1);
  // With a best of 3, the third hit writes nothing and the fourth saves 4.
  if (score_ > best_) {
    best_ = score_;
    SaveBest();
  }
  Show();
  if (effects) effects->TargetHit(body);
}

void MiniShooterScore::WeaponBlocked(const GameObject& weapon) {
  if (effects) effects->WeaponBlocked(weapon);
  EndRun();
}

void MiniShooterScore::TargetEscaped() { EndRun(); }

void MiniShooterScore::EndRun() {
  // Tested before the reset, so a miss with no hits behind it gives no flash.
  if (score_ > 0 && effects) effects->RunEnded();
  score_ = 0;
  Show();
}

void MiniShooterScore::Show() {
  if (scoreLabel) scoreLabel->text = std::to_string(score_);
  if (bestLabel) bestLabel->text = std::to_string(best_);
}

std::string MiniShooterScore::FilePath() const {
  return Files::Combine(Files::PersistentDataPath(), MiniShooterBest::kFileName);
}

// A file that cannot be read is kept aside as .bad, and the best starts at 0.
void MiniShooterScore::LoadBest() {
  const std::string path = FilePath();
  // No file yet is the normal first run: the best stays 0 without a warning.
  if (!Files::Exists(path)) return;
  std::string why;
  const std::optional<std::string> text = Files::ReadAll(path, kMaxFileBytes, &why);
  if (text) {
    if (const std::optional<std::int32_t> best = MiniShooterBest::FromJson(*text)) {
      best_ = *best;
      return;
    }
    // Replaces the read error's text when the file was readable but its content was refused, such
    // as a negative best.
    why = "it holds no best score";
  }
  std::string keptAs;
  const bool kept = Files::SetAsideBad(path, &keptAs);
  Debug::LogWarning("Mini shooter best " + path + " cannot be used (" + why + "); " +
                    (kept ? "kept as " + keptAs : std::string("it could not be kept")) +
                    ", the best starts at 0");
}

void MiniShooterScore::SaveBest() const {
  Files::WriteAll(FilePath(), MiniShooterBest::ToJson(best_));
}

}  // namespace spindrop
