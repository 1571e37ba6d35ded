/*
 * Reaches the services through the engine that is current now.
 */
#include "platform/services/Services.h"

#include "platform/Engine.h"

namespace spindrop {

Services& Services::Current() { return Engine::Current().services(); }

}  // namespace spindrop
