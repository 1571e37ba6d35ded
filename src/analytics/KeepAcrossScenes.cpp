/*
 * Marks its object as persistent once, when the component starts.
 */
#include "analytics/KeepAcrossScenes.h"

namespace spindrop {

void KeepAcrossScenes::Start() { DontDestroyOnLoad(gameObject()); }

}  // namespace spindrop
