/*
 * Binds the registry's members to their scene data names and answers lookups on them. Awake
 * expects the rack list to be wired already and numbers the racks from it. The getters resolve
 * their handle on each call and return a raw pointer that callers should check for null before
 * use. The exceptions to plain reading are the default walkable area, which depends on the
 * away-team mode, and the carryable list, which items join and leave during play.
 */
#include "game/ship/systems/ShipSystems.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/doors/EngineBoardingConfig.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipEnvironmentalControlSystem.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/doors/ShipTraversableAirlock.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/navigation/WalkCollider.h"

VX_REGISTER_COMPONENT(ShipSystems);

// Runs once, at the first activation, so a rack added to the list later gets no number from here.
// An empty entry is skipped but still uses up its index: for the list A, none, B, rack A gets 0
// and B gets 2.
void ShipSystems::Awake() {
    for (size_t i = 0; i < m_allRacks.size(); ++i)
        if (EquipmentRack* rack = m_allRacks[i].Get()) rack->SetNamedPointable(static_cast<int>(i));
}

// The strings are the names the visitor knows the fields by, so renaming a member does not rename
// its entry in the data. The carryable list and the equipment counter are left out because they
// are run-time state: they start empty and at 0 with each ship object.
void ShipSystems::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_walkColliders", m_walkColliders);
    engine::Field(v, "m_stations", m_stations);
    engine::Field(v, "m_defaultNavMeshArea", m_defaultNavMeshArea);
    engine::Field(v, "m_leftEngineNavMeshArea", m_leftEngineNavMeshArea);
    engine::Field(v, "m_rightEngineNavMeshArea", m_rightEngineNavMeshArea);
    engine::Field(v, "m_environmentControls", m_environmentControls);
    engine::Field(v, "m_purgeSystem", m_purgeSystem);
    engine::Field(v, "m_cameraController", m_cameraController);
    engine::Field(v, "m_shipNavigation", m_shipNavigation);
    engine::Field(v, "m_playerShipMotion", m_playerShipMotion);
    engine::Field(v, "m_gravityGenerator", m_gravityGenerator);
    engine::Field(v, "m_looseItemsTransform", m_looseItemsTransform);
    engine::Field(v, "m_roomLookup", m_roomLookup);
    engine::Field(v, "m_tractorBeam", m_tractorBeam);
    engine::Field(v, "m_reactor", m_reactor);
    engine::Field(v, "m_alignmentBooking", m_alignmentBooking);
    engine::Field(v, "m_airlocks", m_airlocks);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_allShields", m_allShields);
    engine::Field(v, "m_allHullSections", m_allHullSections);
    engine::Field(v, "m_fireManager", m_fireManager);
    engine::Field(v, "m_allBeamDisableSystems", m_allBeamDisableSystems);
    engine::Field(v, "m_externalDoor", m_externalDoor);
    engine::Field(v, "m_allRacks", m_allRacks);
    engine::Field(v, "m_cctvController", m_cctvController);
    engine::Field(v, "m_oxygenSystem", m_oxygenSystem);
    engine::Field(v, "m_landingGearAnimationController", m_landingGearAnimationController);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_enginesHealth", m_enginesHealth);
    engine::Field(v, "m_allPowerConduits", m_allPowerConduits);
    engine::Field(v, "m_audioRefresh", m_audioRefresh);
    engine::Field(v, "m_shieldRecharger", m_shieldRecharger);
    engine::Field(v, "m_engineBoardingConfig", m_engineBoardingConfig);
    engine::Field(v, "m_customWaypointManager", m_customWaypointManager);
    engine::Field(v, "m_awayTeamEmbarkStartTransforms", m_awayTeamEmbarkStartTransforms);
    engine::Field(v, "m_awayTeamEmbarkEndTransforms", m_awayTeamEmbarkEndTransforms);
    engine::Field(v, "m_awayTeamDisembarkNodeEnd", m_awayTeamDisembarkNodeEnd);
}

ShipStations* ShipSystems::GetShipStations() const { return m_stations.Get(); }
NavMeshArea* ShipSystems::GetLeftEngineNavMesh() const { return m_leftEngineNavMeshArea.Get(); }
NavMeshArea* ShipSystems::GetRightEngineNavMesh() const { return m_rightEngineNavMeshArea.Get(); }
ShipEnvironmentalControlSystem* ShipSystems::GetEnvironmentControls() const { return m_environmentControls.Get(); }
ShipPurgeAtmosphereSystem* ShipSystems::GetPurgeSystem() const { return m_purgeSystem.Get(); }
ShipGravityGenerator* ShipSystems::GetGravityGenerator() const { return m_gravityGenerator.Get(); }
ShipRoomLookup* ShipSystems::GetShipRoomLookup() const { return m_roomLookup.Get(); }
TractorBeam* ShipSystems::GetTractorBeam() const { return m_tractorBeam.Get(); }
ShipReactor* ShipSystems::GetShipReactor() const { return m_reactor.Get(); }
// The cargo bay door is the part wired as m_externalDoor; there is no separate field for it.
ShipExternalDoor* ShipSystems::GetCargoBayDoor() const { return m_externalDoor.Get(); }
ShipCCTVCameras* ShipSystems::GetCCTV() const { return m_cctvController.Get(); }
ShipSystemHealth* ShipSystems::GetOxygenSystem() const { return m_oxygenSystem.Get(); }
ShipShieldRechargeReactorPower* ShipSystems::GetShieldRecharger() const { return m_shieldRecharger.Get(); }
EngineBoardingConfig* ShipSystems::GetEngineBoardingConfig() const { return m_engineBoardingConfig.Get(); }

// The sign is tested before the cast, so a negative index never reaches the unsigned comparison.
// With one shield wired, index 0 gives that shield, and 1 and -1 give null.
ShipShieldDamageable* ShipSystems::GetShieldSection(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_allShields.size() ? m_allShields[index].Get() : nullptr;
}

// Keeps the same bounds rule as the shields, but returns a plain component, so a caller that needs
// the section's own type has to look that up itself.
engine::Component* ShipSystems::GetHullSection(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_allHullSections.size() ? m_allHullSections[index].Get()
                                                                               : nullptr;
}

// The two engines are tested separately because the list may be short: with a single entry there
// is a left engine and no right one.
ShipSystemHealth* ShipSystems::GetLeftEngine() const {
    return m_enginesHealth.size() > 0 ? m_enginesHealth[0].Get() : nullptr;
}

ShipSystemHealth* ShipSystems::GetRightEngine() const {
    return m_enginesHealth.size() > 1 ? m_enginesHealth[1].Get() : nullptr;
}

// The mode is asked on each call, so a result kept from before a team leaves or returns may belong
// to the wrong place. While a team is out and the level has no floor, the answer is null; it does
// not fall back to the ship's interior.
NavMeshArea* ShipSystems::GetDefaultNavMeshArea() const {
    if (AwayTeamModeState::IsAwayTeamMode()) {
        WalkCollider* levelFloor = AwayTeamLevelLink::GetLevelWalkCollider();
        return levelFloor ? levelFloor->GetNavMeshArea() : nullptr;
    }
    return m_defaultNavMeshArea.Get();
}

// The ship's rotation applies after the local one, as it does for anything parented under the
// ship; the other order tilts local rotations the wrong way once the ship banks or pitches.
engine::Quaternion ShipSystems::LocalRotationToWorldRotation(const engine::Quaternion& localRot) const {
    // The right-hand rotation applies first. With the ship turned 90 degrees about its up axis, a
    // local turn of 30 degrees about the same axis gives 120 degrees in the world.
    return GetTransform().GetRotation() * localRot;
}

// There is no test for duplicates: an item registered twice holds two entries and takes two
// deregistrations to leave the list.
void ShipSystems::RegisterCarryable(CarryableItem* item) { m_allCarryables.emplace_back(item); }

// Removes the first matching entry and keeps the order of the rest; an item that is not listed
// changes nothing. GetAllCarriables returns a reference to this same list, so a loop over it must
// not deregister items as it goes, since erasing moves the later entries.
void ShipSystems::DeregisterCarryable(CarryableItem* item) {
    auto it = std::find(m_allCarryables.begin(), m_allCarryables.end(), engine::Handle<CarryableItem>(item));
    if (it != m_allCarryables.end()) m_allCarryables.erase(it);
}
