#include "game/missions/setpieces/OrionBattlestationSister.h"

#include <algorithm>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameModeData.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStation.h"

VX_REGISTER_COMPONENT(OrionBattlestationSister);

namespace {

// Directions shorter than this count as none: a piece at the centre is not thrown.
constexpr float c_noDirection = 1e-5f;

}  // namespace

void OrionBattlestationSister::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_landableStation", m_landableStation);
    engine::Field(v, "m_disembarkTransform", m_disembarkTransform);
    engine::Field(v, "m_megaWeaponHierarchy", m_megaWeaponHierarchy);
    engine::Field(v, "m_megaWeaponDestroyAnimation", m_megaWeaponDestroyAnimation);
    engine::Field(v, "m_enabledHierarchy", m_enabledHierarchy);
    engine::Field(v, "m_staticDestroyedHierarchy", m_staticDestroyedHierarchy);
    engine::Field(v, "m_missionCompletionForDestroyedIfNotSet", m_missionCompletionForDestroyedIfNotSet);
    engine::Field(v, "m_debrisRigidbodyParent", m_debrisRigidbodyParent);
    engine::Field(v, "m_minDebrisVelocity", m_minDebrisVelocity);
    engine::Field(v, "m_maxDebrisVelocity", m_maxDebrisVelocity);
    engine::Field(v, "m_minDebrisAngularVelocity", m_minDebrisAngularVelocity);
    engine::Field(v, "m_maxDebrisAngularVelocity", m_maxDebrisAngularVelocity);
}

void OrionBattlestationSister::Start() {
    if (m_surrogateHasSetStatus || m_missionCompletionForDestroyedIfNotSet.empty()) return;
    const MissionManager* missions = MissionManager::Instance();
    const CampaignMissionDataBase* campaignMission = missions ? missions->GetCampaignData() : nullptr;
    // Outside a generated campaign mission the save has no say in how she stands.
    if (!campaignMission || !campaignMission->IsDynamic()) return;
    const SaveData* save = MissionSceneParts::CampaignSave();
    if (!save) return;
    const std::vector<std::string>& done = save->GetCompletedMissions();
    if (std::find(done.begin(), done.end(), m_missionCompletionForDestroyedIfNotSet) != done.end()) SetDestroyed();
}

LandableStation* OrionBattlestationSister::GetLandingStation() const { return m_landableStation.Get(); }

engine::Vector3 OrionBattlestationSister::GetDisembarkPosition() const {
    const engine::Transform* node = m_disembarkTransform.Get();
    return node ? node->GetPosition() : GetTransform().GetPosition();
}

void OrionBattlestationSister::SetMegaweaponEnabled() {
    if (engine::GameObject* weapon = m_megaWeaponHierarchy.Get()) weapon->SetActive(true);
}

void OrionBattlestationSister::DoMegaweaponDeath() {
    if (engine::ClipPlayer* player = m_megaWeaponDestroyAnimation.Get()) {
        // Rewinding first makes a repeated call play the animation from its beginning. The
        // destroyed flag is not touched here.
        player->Rewind();
        player->Play();
    }
}

void OrionBattlestationSister::SetDestroyed() {
    // Set before any hierarchy is looked up, so IsDestroyed holds even for a station without a
    // wreck object.
    m_destroyed = true;
    if (engine::GameObject* intact = m_enabledHierarchy.Get()) intact->SetActive(false);
    engine::GameObject* wreck = m_staticDestroyedHierarchy.Get();
    if (!wreck) return;
    wreck->SetActive(true);
    std::vector<engine::RigidBody*> pieces;
    wreck->GetComponentsInChildren(pieces, true);
    // The wreck's pieces get spin but no outward speed. The random vector lies inside the unit
    // sphere, so its length scales the spin down: a length of 0.5 and a drawn value of 4 give 2,
    // which may be below the configured minimum.
    for (engine::RigidBody* piece : pieces)
        piece->SetAngularVelocity(engine::SharedRandom::InsideUnitSphere() *
                                  engine::SharedRandom::Range(m_minDebrisAngularVelocity, m_maxDebrisAngularVelocity));
}

void OrionBattlestationSister::ApplyExplosiveForceToDebris() {
    engine::GameObject* parent = m_debrisRigidbodyParent.Get();
    if (!parent) return;
    std::vector<engine::RigidBody*> pieces;
    parent->GetComponentsInChildren(pieces, true);
    for (engine::RigidBody* piece : pieces) {
        // The local position serves as the direction away from the centre, which suits pieces
        // placed directly under the parent. A piece at (0, 3, 4) has length 5 and direction (0,
        // 0.6, 0.8); with a drawn speed of 10 it flies at (0, 6, 8), turned by the parent's
        // rotation.
        const engine::Vector3 local = piece->GetTransform().GetLocalPosition();
        const engine::Vector3 outward = local.Magnitude() > c_noDirection
                                            ? parent->GetTransform().TransformDirection(local.Normalized())
                                            : engine::Vector3{};
        // This replaces the piece's velocity instead of adding to it. A piece at the centre gets
        // zero here but is still given spin below.
        piece->SetVelocity(outward * engine::SharedRandom::Range(m_minDebrisVelocity, m_maxDebrisVelocity));
        piece->SetAngularVelocity(engine::SharedRandom::InsideUnitSphere() *
                                  engine::SharedRandom::Range(m_minDebrisAngularVelocity, m_maxDebrisAngularVelocity));
    }
}
