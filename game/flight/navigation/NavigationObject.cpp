/*
 * Adds frame time to an object's time since it was last orbited while it is enabled.
 */
#include "game/flight/navigation/NavigationObject.h"

#include "engine/core/Time.h"

void NavigationObject::OnEnable() { UpdateList::RegisterUpdate(this); }

void NavigationObject::OnDisable() { UpdateList::DeregisterUpdate(this); }

void NavigationObject::Tick() { m_timeSinceOrbited += static_cast<float>(engine::Time::DeltaTime()); }
