/*
 * Calls the maker on first use, then reuses its backend.
 */
#include "platform/render/DeferredRenderBackend.h"

namespace spindrop {

RenderBackend& DeferredRenderBackend::Made() {
  if (!made_) made_ = make_();
  return *made_;
}

}  // namespace spindrop
