/*
 * A crew member's timed use of this item flips an on/off state and passes it on to an animator and
 * to mechanisms. StartContractInternal zeroes the use time, PumpContract adds to it each frame and
 * reports when the switch time has passed, and FinishContractInternal then flips the state through
 * SetSwitch. CancelContract drops the progress and leaves the state alone. Both ways out hide the
 * overlay and release the weapon hold that the start asked of the repairer.
 */
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

VX_REGISTER_COMPONENT(AwayTeamSwitchableInteractive);

void AwayTeamSwitchableInteractive::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_switchTime", m_switchTime);
    engine::Field(v, "m_internalMechanism", m_internalMechanism);
    engine::Field(v, "m_linkedMechanisms", m_linkedMechanisms);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_animatorBoolName", m_animatorBoolName);
    engine::Field(v, "m_startOn", m_startOn);
    // The content key differs from the member it fills, so renaming either one must leave this
    // string matching the data.
    engine::Field(v, "m_repairOverlayTemplate", m_repairOverlayPrefab);
}

// m_isOn begins false, so with m_startOn false this returns at the guard in SetSwitch and no
// mechanism or animator is told anything.
void AwayTeamSwitchableInteractive::Start() { SetSwitch(m_startOn); }

void AwayTeamSwitchableInteractive::SetSwitch(bool on) {
    if (on == m_isOn) return;
    // Stored before the mechanisms are called, so a call back into SetSwitch with the same value
    // returns at once instead of looping.
    m_isOn = on;
    if (!m_animator) m_animator = GetGameObject().GetComponent<engine::Animator>();
    if (engine::Animator* a = m_animator.Get()) a->SetBool(m_animatorBoolName, on);
    if (on) {
        AwayTeamMechanism::SwitchOnAll(m_linkedMechanisms);
        if (AwayTeamMechanism* own = m_internalMechanism.Get()) own->DoSwitchOn();
    } else {
        AwayTeamMechanism::SwitchOffAll(m_linkedMechanisms);
        if (AwayTeamMechanism* own = m_internalMechanism.Get()) own->DoSwitchOff();
    }
}

void AwayTeamSwitchableInteractive::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetEnabled(true);
        overlay->SetProgress(0.0f);
    }
    m_useTime = 0.0f;
    m_useHolster = false;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        m_useHolster = repairer->UsesRepairHolster();
        repairer->HoldProjectileWeaponForRepair(true);
    }
}

float AwayTeamSwitchableInteractive::GetContractProgress() const {
    // Avoids dividing by zero: an item without a switch time shows as full.
    if (m_switchTime <= 0.0f) return 1.0f;
    return std::clamp(m_useTime / m_switchTime, 0.0f, 1.0f);
}

bool AwayTeamSwitchableInteractive::PumpContract(InteractionContract& ic, InteractionPosition*) {
    float slowdown = 1.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) {
        repairer->PumpRepairAnimation(false, m_useHolster);
        repairer->SetMovementAnchoringFactor(0.8f);
        slowdown = repairer->GetSlowdownSpeedMultiplier();
    }
    // The multiplier scales the work done per second: at 0.5, a switch time of 2 takes a little
    // over 4 seconds. Without a repairer it stays 1.
    m_useTime += static_cast<float>(engine::Time::DeltaTime()) * slowdown;
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) overlay->SetProgress(GetContractProgress());
    return m_useTime > m_switchTime;
}

void AwayTeamSwitchableInteractive::OverlayOff() {
    if (ShipSystemOverlayWithProgress* overlay = m_repairOverlay.Get()) {
        overlay->SetNotProgressing();
        overlay->SetEnabled(false);
    }
}

void AwayTeamSwitchableInteractive::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    OverlayOff();
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
    // Flips whatever state holds now, not the one at the start, so a SetSwitch call made during
    // the work changes which way this goes.
    SetSwitch(!m_isOn);
}

void AwayTeamSwitchableInteractive::CancelContract(InteractionContract& ic) {
    InteractiveItem::CancelContract(ic);
    OverlayOff();
    m_useTime = 0.0f;
    if (InteractiveItemRepairer* repairer = Repairer(ic)) repairer->HoldProjectileWeaponForRepair(false);
}
