// The player ship's parts registry, on the ship's root object: a reference to every part of the
// ship, wired by the ship's scene data. Beyond the rack numbering at start, the carryable list and
// the equipment counter it holds no logic. One per mission.
//
// Parts that belong to higher subsystems (flight, combat, mission control, presentation, audio)
// are held as plain component references; their owners look them up as their own types.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

class CarryableItem;
class EngineBoardingConfig;
class EquipmentRack;
class NavMeshArea;
class PowerConduitInteractive;
class ShipCCTVCameras;
class ShipEnvironmentalControlSystem;
class ShipExternalDoor;
class ShipGravityGenerator;
class ShipPurgeAtmosphereSystem;
class ShipReactor;
class ShipRoomLookup;
class ShipShieldDamageable;
class ShipShieldRechargeReactorPower;
class ShipStations;
class ShipSystemHealth;
class ShipTraversableAirlock;
class TractorBeam;
class WalkCollider;

class ShipSystems final : public engine::Component {
public:
    template <class T>
    using Ref = engine::Handle<T>;
    template <class T>
    using Refs = std::vector<engine::Handle<T>>;
    using PartRef = engine::Handle<engine::Component>;

    // Names the racks "RACK0", "RACK1", ... in list order.
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    const Refs<WalkCollider>& GetWalkColliders() const { return m_walkColliders; }
    ShipStations* GetShipStations() const;
    NavMeshArea* GetLeftEngineNavMesh() const;
    NavMeshArea* GetRightEngineNavMesh() const;
    ShipEnvironmentalControlSystem* GetEnvironmentControls() const;
    ShipPurgeAtmosphereSystem* GetPurgeSystem() const;
    engine::Component* GetCameraController() const { return m_cameraController.Get(); }
    engine::Component* GetNavigationSystem() const { return m_shipNavigation.Get(); }
    engine::Component* GetMotionController() const { return m_playerShipMotion.Get(); }
    ShipGravityGenerator* GetGravityGenerator() const;
    engine::Transform* GetLooseItemsTransform() const { return m_looseItemsTransform.Get(); }
    ShipRoomLookup* GetShipRoomLookup() const;
    TractorBeam* GetTractorBeam() const;
    ShipReactor* GetShipReactor() const;
    engine::Component* GetAlignmentBooking() const { return m_alignmentBooking.Get(); }
    const Refs<ShipTraversableAirlock>& GetAirlocks() const { return m_airlocks; }
    engine::Component* GetSoftCollider() const { return m_softCollider.Get(); }
    const Refs<ShipShieldDamageable>& GetShields() const { return m_allShields; }
    const std::vector<PartRef>& GetAllHullSections() const { return m_allHullSections; }
    // The crew subsystem's fire manager; OnBoardFireManager::FromShip gives its own type.
    engine::Component* GetFireManager() const { return m_fireManager.Get(); }
    const std::vector<PartRef>& GetAllBeamDisableSystems() const { return m_allBeamDisableSystems; }
    ShipExternalDoor* GetCargoBayDoor() const;
    const Refs<EquipmentRack>& GetAllRacks() const { return m_allRacks; }
    ShipCCTVCameras* GetCCTV() const;
    ShipSystemHealth* GetOxygenSystem() const;
    engine::Component* GetLandingGearAnimationController() const { return m_landingGearAnimationController.Get(); }
    engine::Component* GetAudioVoice() const { return m_audioVoice.Get(); }
    const Refs<ShipSystemHealth>& GetEngines() const { return m_enginesHealth; }
    const Refs<PowerConduitInteractive>& GetAllPowerConduits() const { return m_allPowerConduits; }
    engine::Component* GetAudioRefresh() const { return m_audioRefresh.Get(); }
    ShipShieldRechargeReactorPower* GetShieldRecharger() const;
    EngineBoardingConfig* GetEngineBoardingConfig() const;
    engine::Component* GetCustomWaypointManager() const { return m_customWaypointManager.Get(); }
    const Refs<engine::Transform>& GetAwayTeamEmbarkStartTransforms() const { return m_awayTeamEmbarkStartTransforms; }
    const Refs<engine::Transform>& GetAwayTeamEmbarkEndTransforms() const { return m_awayTeamEmbarkEndTransforms; }
    engine::Transform* GetAwayTeamDisembarkEndTransform() const { return m_awayTeamDisembarkNodeEnd.Get(); }
    const Refs<CarryableItem>& GetAllCarriables() const { return m_allCarryables; }

    // Out-of-range indices answer nullptr rather than reading past the lists.
    ShipShieldDamageable* GetShieldSection(int index) const;
    engine::Component* GetHullSection(int index) const;
    ShipSystemHealth* GetLeftEngine() const;
    ShipSystemHealth* GetRightEngine() const;

    // The walkable area items, crew, passengers and boarders start in: the away-team level's
    // while a team is out, else the interior's.
    NavMeshArea* GetDefaultNavMeshArea() const;
    engine::Transform& GetBaseTransform() const { return GetTransform(); }
    // A rotation in the ship's frame as a world rotation.
    engine::Quaternion LocalRotationToWorldRotation(const engine::Quaternion& localRot) const;

    // 0, 1, 2 ... for the life of the ship object; numbers are never given back.
    int GetAndIncreaseEquipmentIndex() { return m_equipmentIndexCounter++; }
    void RegisterCarryable(CarryableItem* item);
    void DeregisterCarryable(CarryableItem* item);

    Refs<WalkCollider> m_walkColliders;
    Ref<ShipStations> m_stations;
    Ref<NavMeshArea> m_defaultNavMeshArea;
    Ref<NavMeshArea> m_leftEngineNavMeshArea;
    Ref<NavMeshArea> m_rightEngineNavMeshArea;
    Ref<ShipEnvironmentalControlSystem> m_environmentControls;
    Ref<ShipPurgeAtmosphereSystem> m_purgeSystem;
    PartRef m_cameraController;
    PartRef m_shipNavigation;
    PartRef m_playerShipMotion;
    Ref<ShipGravityGenerator> m_gravityGenerator;
    Ref<engine::Transform> m_looseItemsTransform;
    Ref<ShipRoomLookup> m_roomLookup;
    Ref<TractorBeam> m_tractorBeam;
    Ref<ShipReactor> m_reactor;
    PartRef m_alignmentBooking;
    Refs<ShipTraversableAirlock> m_airlocks;
    PartRef m_softCollider;
    Refs<ShipShieldDamageable> m_allShields;
    std::vector<PartRef> m_allHullSections;
    PartRef m_fireManager;
    std::vector<PartRef> m_allBeamDisableSystems;
    Ref<ShipExternalDoor> m_externalDoor;
    Refs<EquipmentRack> m_allRacks;
    Ref<ShipCCTVCameras> m_cctvController;
    Ref<ShipSystemHealth> m_oxygenSystem;
    PartRef m_landingGearAnimationController;
    PartRef m_audioVoice;
    // Index 0 the left engine, 1 the right.
    Refs<ShipSystemHealth> m_enginesHealth;
    Refs<PowerConduitInteractive> m_allPowerConduits;
    PartRef m_audioRefresh;
    Ref<ShipShieldRechargeReactorPower> m_shieldRecharger;
    Ref<EngineBoardingConfig> m_engineBoardingConfig;
    PartRef m_customWaypointManager;
    Refs<engine::Transform> m_awayTeamEmbarkStartTransforms;
    Refs<engine::Transform> m_awayTeamEmbarkEndTransforms;
    Ref<engine::Transform> m_awayTeamDisembarkNodeEnd;
    Refs<CarryableItem> m_allCarryables;
    int m_equipmentIndexCounter = 0;
};
