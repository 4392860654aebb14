/*
 * Keeps a ship system's entry in OnBoardTargetManager in step with its health component, and
 * answers queries about the system. Tick works out whether the target belongs in the registry and
 * calls the manager just when that differs from m_isRegistered; OnDestroy takes out an entry that
 * is still there. Callers of GetNavMeshArea, GetRoom and GetSystemHealth must be ready for null.
 */
#include "game/crew/targeting/OnBoardSystemTarget.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/ship/systems/IShipSystemHealth.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(OnBoardSystemTarget);

void OnBoardSystemTarget::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_systemHealth", m_systemHealth);
    engine::Field(v, "m_systemInteractive", m_systemInteractive);
    engine::Field(v, "m_shouldRegister", m_shouldRegister);
    engine::Field(v, "m_hackBeamTransform", m_hackBeamTransform);
    engine::Field(v, "m_canHack", m_canHack);
    engine::Field(v, "m_canBeTargeted", m_canBeTargeted);
    engine::Field(v, "m_relatedRoom", m_relatedRoom);
    engine::Field(v, "m_isConduit", m_isConduit);
    engine::Field(v, "m_isReactor", m_isReactor);
    engine::Field(v, "m_systemName", m_systemName);
}

void OnBoardSystemTarget::Tick() {
    const IShipSystemHealth* health = m_systemHealth.Get();
    // A missing health component counts as not targetable, so a target that loses it leaves the
    // registry on the next Tick.
    const bool shouldRegister = health && health->IsTargetable() && m_shouldRegister;
    if (shouldRegister == m_isRegistered) return;
    OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    // Without a manager the flag stays as it was, so the next Tick finds the same difference and
    // tries again.
    if (!manager) return;
    if (shouldRegister)
        manager->RegisterSystemTarget(this);
    else
        manager->RemoveSystemTarget(this);
    m_isRegistered = shouldRegister;
}

void OnBoardSystemTarget::OnDestroy() {
    if (!m_isRegistered) return;
    // OnDisable leaves the entry in place, so a target disabled while registered is taken out
    // here.
    if (OnBoardTargetManager* manager = OnBoardTargetManager::InstanceDontFetch()) manager->RemoveSystemTarget(this);
}

NavMeshArea* OnBoardSystemTarget::GetNavMeshArea() const {
    const InteractiveItem* item = m_systemInteractive.Get();
    return item ? item->GetContainerAreaOverride() : nullptr;
}

bool OnBoardSystemTarget::IsTargetable() const {
    const IShipSystemHealth* health = m_systemHealth.Get();
    // m_canBeTargeted is tested here but not in Tick, so a registered target can still answer
    // false; m_shouldRegister affects the registry and not this answer.
    return health && health->IsTargetable() && m_canBeTargeted;
}

engine::Transform* OnBoardSystemTarget::GetHackBeamTransform() {
    if (!m_hackBeamTransform) m_hackBeamTransform = &GetGameObject().GetTransform();
    return m_hackBeamTransform.Get();
}

ShipRoomArea* OnBoardSystemTarget::GetRoom() const { return m_relatedRoom.Get(); }
IShipSystemHealth* OnBoardSystemTarget::GetSystemHealth() const { return m_systemHealth.Get(); }
