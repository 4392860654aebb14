/*
 * Compares the player ship's distance to each listed object with a band and switches the object's
 * wrapper to match. Start finds the ship once and gives the wrappers their first state; Update
 * then passes on changes only.
 */
#include "game/missions/hazards/SetActiveAtPlayerDistance.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(SetActiveAtPlayerDistance);

void SetActiveAtPlayerDistance::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objects", m_objects);
    engine::Field(v, "m_minDistance", m_minDistance);
    engine::Field(v, "m_maxDistance", m_maxDistance);
}

// The band is half open: with the defaults 0 and 500, a distance of 0 is inside and exactly 500 is
// outside. Without a player the answer is false.
bool SetActiveAtPlayerDistance::InBand(const engine::Transform& object) const {
    const engine::Transform* player = m_playerTransform.Get();
    if (!player) return false;
    const float distance = (player->GetPosition() - object.GetPosition()).Magnitude();
    return m_minDistance <= distance && distance < m_maxDistance;
}

void SetActiveAtPlayerDistance::Start() {
    const TargetManager* targets = TargetManager::Instance();
    if (TargetIdentifier* ship = targets ? targets->GetPlayerShip() : nullptr)
        m_playerTransform = &ship->GetMainTransform();
    for (const auto& handle : m_objects)
        if (SetActiveWrapper* wrapper = handle.Get()) wrapper->Init(InBand(wrapper->GetTransform()));
}

void SetActiveAtPlayerDistance::Update() {
    // Once the ship is gone the objects keep their last state; going on would switch them off,
    // since InBand then answers false.
    if (!m_playerTransform.Get()) return;
    for (const auto& handle : m_objects)
        if (SetActiveWrapper* wrapper = handle.Get()) {
            const bool inBand = InBand(wrapper->GetTransform());
            if (inBand != wrapper->IsActive()) wrapper->SetActiveFast(inBand);
        }
}
