#include "gameflow/ContinueWithKey.h"

#include <string>

#include "gameflow/StoredKeys.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ButtonAvailability.h"
#include "ui/PanelTransition.h"

namespace spindrop {

void ContinueWithKey::OnEnable() { shownKeys_ = -1; }

// Keys can arrive while the panel shows (a reward, a purchase).
void ContinueWithKey::Update() {
  const int keys = PlayerPrefs::GetInt(stored_keys::kTotalKeys);
  if (keys == shownKeys_) return;
  // A panel on its way out holds its buttons; it is not for this one to free them.
  const PanelTransition* panel = gameObject().GetComponentInParent<PanelTransition>();
  if (panel && panel->closing()) return;
  Show(keys);
}

void ContinueWithKey::Show(int keys) {
  shownKeys_ = keys;
  const bool affordable = keys > 0;
  if (Button* button = GetComponent<Button>()) SetButtonAvailable(*button, affordable);
  if (!keyCount) return;
  keyCount->text = affordable ? (keys == 1 ? "1 KEY LEFT" : std::to_string(keys) + " KEYS LEFT")
                              : "NO KEYS LEFT";
}

}  // namespace spindrop
