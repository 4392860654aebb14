/*
 * Handles a character's passage through an airlock as an interaction. When the contract finishes,
 * the item hands itself to the character, which performs the crossing; the lookups here tell which
 * area and position lie on each side. Update runs down the busy time that EndUse starts.
 */
#include "game/ship/doors/ShipTraversableAirlock.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipTraversableAirlock);

void ShipTraversableAirlock::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_navMeshAreaInternal", m_navMeshAreaInternal);
    engine::Field(v, "m_navMeshAreaExternal", m_navMeshAreaExternal);
    engine::Field(v, "m_internalPosition", m_internalPosition);
    engine::Field(v, "m_externalPosition", m_externalPosition);
    engine::Field(v, "m_enterAirlockAnimName", m_enterAirlockAnimName);
    engine::Field(v, "m_exitAirlockAnimName", m_exitAirlockAnimName);
    engine::Field(v, "m_airlockDoorAnimator", m_airlockDoorAnimator);
}

NavMeshArea* ShipTraversableAirlock::GetNavMeshArea(const NavMeshArea* fromArea,
                                                    engine::Transform*& traversePosition) const {
    // Coming from the external area leads inside; a null or any other area counts as being inside
    // and leads out.
    if (fromArea && m_navMeshAreaExternal == fromArea) {
        traversePosition = m_internalPosition.Get();
        return m_navMeshAreaInternal.Get();
    }
    traversePosition = m_externalPosition.Get();
    return m_navMeshAreaExternal.Get();
}

engine::Transform* ShipTraversableAirlock::GetEntryPosition(const NavMeshArea* fromArea) const {
    // Gives the near side, the opposite end from GetNavMeshArea: from outside, entry is at the
    // external position and exit at the internal one.
    if (fromArea && m_navMeshAreaExternal == fromArea) return m_externalPosition.Get();
    return m_internalPosition.Get();
}

void ShipTraversableAirlock::Update() {
    // Stops once below 0. At 0.1 s a frame, 0.25 goes to 0.15, 0.05 and -0.05, so InUse turns
    // false on the third update.
    if (m_finishedUseCountdown >= 0.0f) m_finishedUseCountdown -= static_cast<float>(engine::Time::DeltaTime());
}

void ShipTraversableAirlock::CycleFromInside() {
    // Counted even when there is no animator to trigger.
    ++m_cyclesFromInside;
    if (engine::Animator* animator = m_airlockDoorAnimator.Get()) animator->SetTrigger("Cycle_FromInside");
}

void ShipTraversableAirlock::CycleFromOutside() {
    ++m_cyclesFromOutside;
    if (engine::Animator* animator = m_airlockDoorAnimator.Get()) animator->SetTrigger("Cycle_FromOutside");
}

void ShipTraversableAirlock::FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) {
    // The character is held by handle and may be gone by now, in which case nobody crosses.
    if (InteractiveItemUser* character = ic.m_forCharacter.Get()) character->TraverseAirlock(this);
}
