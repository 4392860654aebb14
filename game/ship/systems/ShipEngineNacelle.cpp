/*
 * Switches a nacelle between its intact and broken hierarchies as its engine's health reports
 * destruction and repair, and raises the leaking radiation while the engine is down. Awake
 * subscribes to the health and to the engine slot, and OnDestroy undoes both. A destruction resets
 * the timer that Update then advances and feeds through Ramp. Apart from that, each slot update
 * passes the newly spawned models on: the exhaust to the flight, the flash managers to the damage
 * flash and the repair point.
 */
#include "game/ship/systems/ShipEngineNacelle.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/FlashManager.h"
#include "game/frame/FlashManagerOutline.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/ship/systems/ShipEngineFlashManagers.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(ShipEngineNacelle);

namespace {
// A zero ramp time means the full value at once rather than a division by zero.
float Ramp(float from, float to, float time, float duration) {
    // With the default radius of 6 to 35 over 240 seconds, a time of 120 gives t = 0.5 and a
    // result of 6 + 29 * 0.5 = 20.5. The clamp holds the full value once the duration has passed.
    const float t = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    return from + (to - from) * t;
}
}  // namespace

// The strings are the keys the content uses, so renaming one cuts it off from existing data. The
// timer, the current flash manager and the subscription ids are runtime state and are not visited.
void ShipEngineNacelle::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_damagedEffectiveness", m_damagedEffectiveness);
    engine::Field(v, "m_repairedHierarchy", m_repairedHierarchy);
    engine::Field(v, "m_damagedHierarchy", m_damagedHierarchy);
    engine::Field(v, "m_systemHealth", m_systemHealth);
    engine::Field(v, "m_systemReference", m_systemReference);
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_repairSelectable", m_repairSelectable);
    engine::Field(v, "m_motionController", m_motionController);
    engine::Field(v, "m_isRight", m_isRight);
    engine::Field(v, "m_radiationSource", m_radiationSource);
    engine::Field(v, "m_radiationDamageMin", m_radiationDamageMin);
    engine::Field(v, "m_radiationDamageMax", m_radiationDamageMax);
    engine::Field(v, "m_radiationDamageIncreaseTime", m_radiationDamageIncreaseTime);
    engine::Field(v, "m_radiationRadiusMin", m_radiationRadiusMin);
    engine::Field(v, "m_radiationRadiusMax", m_radiationRadiusMax);
    engine::Field(v, "m_radiationRadiusIncreaseTime", m_radiationRadiusIncreaseTime);
}

// The nacelle starts out intact whatever the hierarchies were saved as. The ids are kept because
// the callbacks capture this and have to be removed in OnDestroy.
void ShipEngineNacelle::Awake() {
    if (engine::GameObject* intact = m_repairedHierarchy.Get()) intact->SetActive(true);
    if (engine::GameObject* broken = m_damagedHierarchy.Get()) broken->SetActive(false);
    if (ShipSystemHealth* health = m_systemHealth.Get()) {
        m_destroySubscription = health->OnDestroy.Subscribe([this] { OnEngineDestroyed(); });
        m_repairSubscription = health->OnRepair.Subscribe([this] { OnEngineRepaired(); });
    }
    // The handle accepts any component; one that is not a ShipUpgradeSystemReference leaves the
    // nacelle without slot updates.
    if (auto* slot = dynamic_cast<ShipUpgradeSystemReference*>(m_systemReference.Get()))
        m_slotSubscription = slot->OnUpdateSystem.Subscribe([this] { OnSlotUpdated(); });
}

// The health and the slot can outlive the nacelle, and a callback left behind would then run on a
// destroyed object.
void ShipEngineNacelle::OnDestroy() {
    if (ShipSystemHealth* health = m_systemHealth.Get()) {
        health->OnDestroy.Unsubscribe(m_destroySubscription);
        health->OnRepair.Unsubscribe(m_repairSubscription);
    }
    if (auto* slot = dynamic_cast<ShipUpgradeSystemReference*>(m_systemReference.Get()))
        slot->OnUpdateSystem.Unsubscribe(m_slotSubscription);
}

// The node itself is handed over, and TakeEngineModel searches below it for the model. With
// several nodes, the last one that has flash managers decides which are used.
void ShipEngineNacelle::OnSlotUpdated() {
    auto* slot = dynamic_cast<ShipUpgradeSystemReference*>(m_systemReference.Get());
    if (!slot) return;
    for (const engine::Handle<engine::Transform>& handle : slot->GetTemplateSpawnNodes()) {
        engine::Transform* node = handle.Get();
        if (!node) continue;
        ShipInteriorServices::Get().TakeEngineExhaust(m_motionController.Get(), m_isRight, node->GetGameObject());
        TakeEngineModel(node->GetGameObject());
    }
}

void ShipEngineNacelle::TakeEngineModel(engine::GameObject& spawned) {
    const ShipEngineFlashManagers* flashes = spawned.GetComponentInChildren<ShipEngineFlashManagers>(true);
    // Keeps the previous managers when the new model brings none.
    if (!flashes) return;
    // m_damageFlashManager is the model's manager, kept for the getter; m_damageFlash is the
    // nacelle's own component, which is told to flash through it.
    m_damageFlashManager = flashes->GetDamageFlash();
    if (auto* flash = dynamic_cast<DamageFlash*>(m_damageFlash.Get()))
        flash->SetFlashManager(flashes->GetDamageFlash());
    if (InteractiveItemUISelectable* repair = m_repairSelectable.Get())
        repair->SetOutlineMesh(flashes->GetOutlineFlash());
}

FlashManager* ShipEngineNacelle::GetDamageFlashManager() const { return m_damageFlashManager.Get(); }

// A nacelle without a health component counts as intact, and a health of exactly 0 as damaged.
bool ShipEngineNacelle::IsDamaged() const {
    const ShipSystemHealth* health = m_systemHealth.Get();
    return health && health->m_currentHealth <= 0.0f;
}

IShipRadiationSource* ShipEngineNacelle::GetRadiation() const {
    return dynamic_cast<IShipRadiationSource*>(m_radiationSource.Get());
}

// Runs inside the health's event, so the radiation is at its minimum at once and does not wait for
// the next Update. Resetting the timer makes a second destruction start the ramp again from the
// beginning.
void ShipEngineNacelle::OnEngineDestroyed() {
    if (engine::GameObject* intact = m_repairedHierarchy.Get()) intact->SetActive(false);
    if (engine::GameObject* broken = m_damagedHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*broken, true);
    if (IShipRadiationSource* radiation = GetRadiation()) {
        radiation->SetStrength(m_radiationDamageMin);
        radiation->SetRadius(m_radiationRadiusMin);
    }
    m_timeDestroyed = 0.0f;
    ShipInteriorServices::Get().RaiseSpeechTrigger(ShipSpeechTrigger::EnginesDamaged, {});
    ShipInteriorServices::Get().KickLongShockRumble();
}

// Changes the look alone. Update stops by itself once the health is above 0, and the radiation and
// the timer keep their last values until the next destruction resets them.
void ShipEngineNacelle::OnEngineRepaired() {
    if (engine::GameObject* intact = m_repairedHierarchy.Get()) intact->SetActive(true);
    if (engine::GameObject* broken = m_damagedHierarchy.Get())
        Common::ActivationExtensions::CustomActivate(*broken, false);
}

void ShipEngineNacelle::Update() {
    if (!IsDamaged()) return;
    if (IShipRadiationSource* radiation = GetRadiation()) {
        // Strength and radius share one timer but have their own durations, so one can be at its
        // maximum while the other still grows.
        radiation->SetStrength(
            Ramp(m_radiationDamageMin, m_radiationDamageMax, m_timeDestroyed, m_radiationDamageIncreaseTime));
        radiation->SetRadius(
            Ramp(m_radiationRadiusMin, m_radiationRadiusMax, m_timeDestroyed, m_radiationRadiusIncreaseTime));
    }
    // Advanced after use, so the first Update after a destruction still gives the minimum values.
    m_timeDestroyed += static_cast<float>(engine::Time::DeltaTime());
}
