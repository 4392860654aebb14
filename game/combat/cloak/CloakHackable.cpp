/*
 * Lets the player hack a ship's cloak only while the ship is aligned and no global disable is
 * running. Alignment events keep m_alignedForHack current, and Tick combines it with the global
 * flag into the hackable state. A hack in progress asks the alignment to hold; completing the hack
 * or losing the alignment lets it go. A completed hack passes to CloakHackState, which runs the
 * disable for all cloaking ships.
 */
#include "game/combat/cloak/CloakHackable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/cloak/CloakAnimationController.h"
#include "game/combat/cloak/CloakHackState.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(CloakHackable);

void CloakHackable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alignmentInstruction", m_alignmentInstruction);
    engine::Field(v, "m_hackableObject", m_hackableObject);
}

void CloakHackable::Start() {
    if (auto* align = m_alignmentInstruction.Get()) {
        m_aligned =
            align->OnAligned.Subscribe([this](ShipAlignmentSlotBooking::ShipAlignment*) { m_alignedForHack = true; });
        m_lostAlignment = align->OnLostAlignment.Subscribe([this](ShipAlignmentSlotBooking::ShipAlignment*) {
            m_alignedForHack = false;
            // Drops the hold taken when a hack began, so that it doesn't carry over to a later
            // alignment.
            if (auto* a = m_alignmentInstruction.Get()) a->SetForceKeepAlignment(false);
        });
    }
    if (HackableObject* hackable = m_hackableObject.Get()) {
        m_initiated = hackable->OnObjectHackInitiated.Subscribe([this] {
            if (auto* a = m_alignmentInstruction.Get()) a->SetForceKeepAlignment(true);
        });
        m_hacked = hackable->OnObjectHacked.Subscribe([this] { OnHacked(); });
        // Closed until a Tick finds the ship aligned.
        hackable->SetHackable(false);
    }
}

void CloakHackable::OnHacked() {
    // This sets the global flag at once, so from the next Tick the object stays closed to hacking
    // until the disable ends.
    if (CloakHackState* state = CloakHackState::Instance()) state->DisableCloaks();
    if (auto* a = m_alignmentInstruction.Get()) a->SetForceKeepAlignment(false);
    // Clears the finished hack so the same object can be hacked again after the disable. The hold
    // and the hack are reset even when there is no hack state.
    if (HackableObject* hackable = m_hackableObject.Get()) hackable->ResetHack();
}

void CloakHackable::OnDestroy() {
    if (auto* align = m_alignmentInstruction.Get()) {
        align->OnAligned.Unsubscribe(m_aligned);
        align->OnLostAlignment.Unsubscribe(m_lostAlignment);
    }
    if (HackableObject* hackable = m_hackableObject.Get()) {
        hackable->OnObjectHackInitiated.Unsubscribe(m_initiated);
        hackable->OnObjectHacked.Unsubscribe(m_hacked);
    }
}

void CloakHackable::Tick() {
    HackableObject* hackable = m_hackableObject.Get();
    if (!hackable) return;
    // Written on every tick, so the end of a disable reopens a ship that is still aligned without
    // any new event.
    hackable->SetHackable(!CloakAnimationController::GetCloaksGloballyDisabled() && m_alignedForHack);
}
