// The colony spaceport the player defends: a landable station whose destructible parts take no
// damage until a defence objective wakes them, and which calls out over the top bar when its mean
// health first falls below two thirds and again below one third.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Transform;
}
class DamageableHierarchy;
class LandableStation;
class NonPlayerShipDockingStation;
class TopBarSpeaker;

class ColonySpaceport : public OstervaineCommon::Singleton<ColonySpaceport> {
public:
    static constexpr float c_firstDamageLineHealth = 0.66f;
    static constexpr float c_secondDamageLineHealth = 0.33f;
    static constexpr const char* c_firstDamageLine = "speech_dlc01_m01_station_damage_01";
    static constexpr const char* c_secondDamageLine = "speech_dlc01_m01_station_damage_02";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    // The frame's health check: at most one damage line per frame.
    void CheckHealth();

    NonPlayerShipDockingStation* GetDockingStation() const;
    LandableStation* GetLandingStation() const;
    engine::Transform* GetCargoDepositNode() const;
    // Wakes (or puts to sleep) every damageable part.
    void SetDamageablesActive(bool active = true);
    // Every part's hull is down; a spaceport without parts has nothing left standing.
    bool IsDestroyed() const;
    // The mean of the parts' normalised hull health; 0 without parts.
    float GetHealthNormalised() const;

    std::vector<engine::Handle<DamageableHierarchy>> m_damageables;
    engine::Handle<LandableStation> m_landableStation;
    engine::Handle<engine::Transform> m_cargoDepositNode;
    engine::Handle<TopBarSpeaker> m_topBarSpeaker;
    engine::Handle<NonPlayerShipDockingStation> m_dockingStation;

private:
    void Say(const std::string& key);

    float m_lastHealth = 1.0f;
};
