/*
 * Runs a machine that breaks from damage or an outside call and is repaired by a character over
 * time. Start subscribes DoDamage to the receiver's event, and enough damage leads to SetBroken,
 * which opens the repair interaction. The contract then runs through start, repeated pumps and
 * finish, or is cancelled. The broken flag, the two visual hierarchies, the linked mechanisms and
 * the shoot target change together on breaking and on repair.
 */
#include "game/awayteam/objects/AwayTeamRepairableInteractive.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(AwayTeamRepairableInteractive);

void AwayTeamRepairableInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_repairTimeSecondsStandard", m_repairTimeSecondsStandard);
    engine::Field(v, "m_repairOverlayTemplate", m_repairOverlayPrefab);
    engine::Field(v, "m_isFloorRepair", m_isFloorRepair);
    engine::Field(v, "m_startBroken", m_startBroken);
    engine::Field(v, "m_onRepairMechanisms", m_onRepairMechanisms);
    engine::Field(v, "m_brokenHierarchy", m_brokenHierarchy);
    engine::Field(v, "m_repairedHierarchy", m_repairedHierarchy);
    engine::Field(v, "m_sendSwitchOnAtStart", m_sendSwitchOnAtStart);
    engine::Field(v, "m_healthMax", m_healthMax);
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_shootable", m_shootable);
    engine::Field(v, "m_invincible", m_invincible);
    engine::Field(v, "m_particleSystem", m_particleSystem);
    engine::Field(v, "m_toEmitOnDestroy", m_toEmitOnDestroy);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_roomObject", m_roomObject);
}

void AwayTeamRepairableInteractive::Start() {
    m_isBroken = m_startBroken;
    ShowBroken(m_isBroken);
    // Only a working start sends a signal. A machine that starts broken sends no switch-off, so
    // its mechanisms keep their own initial state.
    if (!m_isBroken && m_sendSwitchOnAtStart) AwayTeamMechanism::SwitchOnAll(m_onRepairMechanisms);
    m_health = m_healthMax;
    if (DamageReceiver* receiver = m_damageable.Get())
        if (DamageReceiver::DamageEvent* event = receiver->GetDamageEvent()) {
            event->Subscribe(this, &AwayTeamRepairableInteractive::DoDamage);
            // Remembers the receiver actually subscribed to, so OnDestroy unsubscribes from that
            // one even if m_damageable has changed since.
            m_subscribedTo = m_damageable;
        }
    // Marking the target destroyed is how an invincible machine withdraws the shoot order; it does
    // not make the machine broken.
    if (m_invincible)
        if (AwayTeamInteractiveShootable* shootable = m_shootable.Get()) shootable->SetIsDestroyed(true);
}

void AwayTeamRepairableInteractive::OnDestroy() {
    if (DamageReceiver* receiver = m_subscribedTo.Get())
        if (DamageReceiver::DamageEvent* event = receiver->GetDamageEvent())
            event->Unsubscribe(this, &AwayTeamRepairableInteractive::DoDamage);
    RepairOverlayItem::OnDestroy();
}

void AwayTeamRepairableInteractive::ShowBroken(bool broken) {
    if (engine::GameObject* o = m_brokenHierarchy.Get()) o->SetActive(broken);
    if (engine::GameObject* o = m_repairedHierarchy.Get()) o->SetActive(!broken);
}

void AwayTeamRepairableInteractive::DoDamage(const DamageInformation&, float amount, engine::Vector3, engine::Vector3,
                                             bool) {
    if (m_invincible) return;
    // The flash comes before the broken check, so a wreck still flashes when hit, while an
    // invincible machine returns above and does not.
    if (DamageFlash* flash = m_damageFlash.Get()) flash->DoFlash();
    // Both tests matter: a machine broken by a mechanism still has full health, and without the
    // flag further hits could break it a second time.
    if (m_health <= 0.0f || m_isBroken) return;
    m_health -= amount;
    if (m_health <= 0.0f) SetBroken();
}

// Leaves health untouched, so this works for a machine shot to zero as well as for one broken by
// other means.
void AwayTeamRepairableInteractive::SetBroken() {
    m_isBroken = true;
    ShowBroken(true);
    AwayTeamMechanism::SwitchOffAll(m_onRepairMechanisms);
    if (AwayTeamInteractiveShootable* shootable = m_shootable.Get()) shootable->SetIsDestroyed(true);
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) particles->Emit(m_toEmitOnDestroy);
    engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent("ELECTRICAL_SPARK", voice ? voice : &GetGameObject());
}

void AwayTeamRepairableInteractive::Tick() {
    ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get();
    if (!overlay) return;
    const AwayTeamRoomArea* room = m_roomObject.Get();
    const AwayTeamFogOfWar* fog = room ? room->GetFogOfWar() : nullptr;
    // The overlay shows on a broken machine unless the room's fog reports the view blocked.
    // Without a room or fog, the broken flag alone decides.
    overlay->SetEnabled(m_isBroken && !(fog && fog->GetLastVisibilityIsBlockedStatus()));
}

const InteractiveItem::InteractionOption* AwayTeamRepairableInteractive::GetInteraction(InteractiveItemUser*) {
    return m_isBroken && !m_blockInteract ? &m_repairInteraction : nullptr;
}

void AwayTeamRepairableInteractive::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    // Every contract starts from zero, so work from an interrupted repair is not carried over.
    m_repairTime = 0.0f;
    m_currentContractSpeedMultiplier = 1.0f;
    m_useHolster = false;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        // The boost is fixed for the whole contract here, whereas the slowdown is read again on
        // each pump.
        m_currentContractSpeedMultiplier = repairer->GetRepairSpeedBoostTotal();
        m_useHolster = repairer->UsesRepairHolster();
        repairer->SetRepairAnimationSpeed(m_currentContractSpeedMultiplier + 1.0f);
        // Held until the repair ends; both finishing and cancelling release it.
        repairer->HoldProjectileWeaponForRepair(true);
    }
}

float AwayTeamRepairableInteractive::GetContractProgress() const {
    // Avoids dividing by zero: a machine with no repair time counts as fully progressed.
    if (m_repairTimeSecondsStandard <= 0.0f) return 1.0f;
    return std::clamp(m_repairTime / m_repairTimeSecondsStandard, 0.0f, 1.0f);
}

bool AwayTeamRepairableInteractive::PumpContract(InteractionContract& ic, InteractionPosition*) {
    float slowdown = 1.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        repairer->PumpRepairAnimation(m_isFloorRepair, m_useHolster);
        repairer->SetMovementAnchoringFactor(0.8f);
        slowdown = repairer->GetSlowdownSpeedMultiplier();
    }
    // Counts work rather than clock time: at boost 1.5 and slowdown 0.5, one second adds 0.75.
    m_repairTime += static_cast<float>(engine::Time::DeltaTime()) * m_currentContractSpeedMultiplier * slowdown;
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    // The comparison is strict. With a 10 second repair at speed 1 and 1/64 second steps, pump 640
    // reaches exactly 10 and pump 641 finishes.
    return m_repairTime > m_repairTimeSecondsStandard;
}

void AwayTeamRepairableInteractive::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetNotProgressing();
        overlay->SetEnabled(false);
    }
    m_isBroken = false;
    ShowBroken(false);
    AwayTeamMechanism::SwitchOnAll(m_onRepairMechanisms);
    // Without the refill, a machine shot to zero would stay at or below zero, and DoDamage would
    // ignore all later hits.
    m_health = m_healthMax;
    // An invincible machine keeps the destroyed mark it got in Start, so repairing it does not
    // bring the shoot order back.
    if (!m_invincible)
        if (AwayTeamInteractiveShootable* shootable = m_shootable.Get()) shootable->SetIsDestroyed(false);
    AchievementSystem::GetUserStat("NumberOfRepairs")->ModifyValue(1);
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}

// The machine stays broken and its mechanisms stay off; only the progress, its display and the
// weapon hold are reset.
void AwayTeamRepairableInteractive::CancelContract(InteractionContract& ic) {
    InteractiveItem::CancelContract(ic);
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetNotProgressing();
    m_repairTime = 0.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}
