/*
 * Polls the stored switch each frame, from the shared record when no data is set.
 */
#include "ui/SwitchMark.h"

#include "gameflow/GameData.h"
#include "platform/scene/GameObject.h"

namespace spindrop {

void SwitchMark::Update() {
  const GameData& shared = data ? *data : GameData::Shared();
  const bool on = sound == Sound::Music ? shared.IsMusicOn() : shared.IsSoundOn();
  SetShown(mark, !on);
}

}  // namespace spindrop
