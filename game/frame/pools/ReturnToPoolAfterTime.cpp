/*
 * Counts down while enabled, then hands its object back to the PoolManager.
 */
#include "game/frame/pools/ReturnToPoolAfterTime.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(ReturnToPoolAfterTime);

void ReturnToPoolAfterTime::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_time", m_time); }

void ReturnToPoolAfterTime::OnEnable() {
    // Reloaded on each enabling, so a reused instance gets its full time.
    m_timer = m_time;
    UpdateList::RegisterUpdate(this);
}

void ReturnToPoolAfterTime::OnDisable() { UpdateList::DeregisterUpdate(this); }

void ReturnToPoolAfterTime::Tick() {
    m_timer -= static_cast<float>(engine::Time::DeltaTime());
    if (m_timer > 0.0f) return;
    // The return deactivates the object, and OnDisable then ends the ticking.
    if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}
