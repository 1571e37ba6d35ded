/*
 * Takes a transform's world placement once, with the turns both ways ready for converting points
 * in bulk.
 */
#include "platform/scene/PlacementFrame.h"

#include "platform/scene/Transform.h"

namespace spindrop {

PlacementFrame::PlacementFrame(const Transform& frame)
    : position_(frame.position()),
      rotation_(frame.rotation()),
      scale_(frame.lossyScale()),
      turn_(Vec2::Turn::Of(rotation_)),
      back_(Vec2::Turn::Of(-rotation_)) {}

}  // namespace spindrop
