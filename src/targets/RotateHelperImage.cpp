/*
 * Caches the object's own transform when the component wakes.
 */
#include "targets/RotateHelperImage.h"

namespace spindrop {

void RotateHelperImage::Awake() { transform_ = &transform(); }

}  // namespace spindrop
