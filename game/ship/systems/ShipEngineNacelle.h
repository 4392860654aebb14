// One engine nacelle of the player ship: its intact or broken look by the engine's health, and
// while it is destroyed the radiation it leaks, growing in strength and reach the longer it stays
// broken.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/Event.h"

class FlashManager;
class IShipRadiationSource;
class InteractiveItemUISelectable;
class ShipSystemHealth;

class ShipEngineNacelle : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The flight layer then runs this engine at the equipped engine item's damaged effectiveness.
    bool IsDamaged() const;
    float GetTimeDestroyed() const { return m_timeDestroyed; }
    // A new engine model was spawned under the slot: its flash managers become the nacelle's
    // damage flash and the repair point's outline (searched among inactive children too).
    void TakeEngineModel(engine::GameObject& spawned);
    // The engine slot built its models: each spawn node's exhaust goes to the flight, its flash
    // managers to the nacelle.
    void OnSlotUpdated();
    FlashManager* GetDamageFlashManager() const;

    float m_damagedEffectiveness = 0.5f;
    engine::Handle<engine::GameObject> m_repairedHierarchy;
    engine::Handle<engine::GameObject> m_damagedHierarchy;
    engine::Handle<ShipSystemHealth> m_systemHealth;
    engine::Handle<engine::Component> m_systemReference;
    engine::Handle<engine::Component> m_damageFlash;
    engine::Handle<InteractiveItemUISelectable> m_repairSelectable;
    engine::Handle<engine::Component> m_motionController;
    bool m_isRight = false;
    // Any component that implements IShipRadiationSource.
    engine::Handle<engine::Component> m_radiationSource;
    float m_radiationDamageMin = 0.0f;
    float m_radiationDamageMax = 0.0f;
    float m_radiationDamageIncreaseTime = 0.0f;
    float m_radiationRadiusMin = 6.0f;
    float m_radiationRadiusMax = 35.0f;
    float m_radiationRadiusIncreaseTime = 240.0f;
    float m_timeDestroyed = 0.0f;

private:
    void OnEngineDestroyed();
    void OnEngineRepaired();
    IShipRadiationSource* GetRadiation() const;
    engine::Handle<FlashManager> m_damageFlashManager;
    engine::SubscriptionId m_destroySubscription = 0;
    engine::SubscriptionId m_repairSubscription = 0;
    engine::SubscriptionId m_slotSubscription = 0;
};
