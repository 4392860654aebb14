/*
 * Adds each frame's game-time delta to a running total of seconds.
 */
#include "game/interface/input/ControllerLighting.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ControllerLighting);

void ControllerLighting::Update() { m_t += static_cast<float>(engine::Time::DeltaTime()); }
