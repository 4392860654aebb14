/*
 * Holds one hangaround block with the flight services while enabled, or for a set time if that is
 * shorter. The flag records whether this component's block is outstanding, so the timer and
 * OnDisable, whichever comes first, give it back once between them.
 */
#include "game/flight/softcollider/HangaroundBlocker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/flight/PlayerShipFlightServices.h"

VX_REGISTER_COMPONENT(HangaroundBlocker);

void HangaroundBlocker::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_blockLength", m_blockLength); }

void HangaroundBlocker::OnEnable() {
    if (m_isBlocking) return;
    m_isBlocking = true;
    PlayerShipFlightServices::Get().RegisterHangaroundBlock();
    // A length of 5 releases the block after 5 seconds; zero or less holds it until the component
    // is disabled.
    if (m_blockLength > 0.0f) m_release = StartRoutine(ReleaseAfter(m_blockLength));
}

void HangaroundBlocker::OnDisable() {
    // A timer of an earlier enable must not release a later block.
    if (m_release != 0) StopRoutine(m_release);
    m_release = 0;
    if (!m_isBlocking) return;
    m_isBlocking = false;
    PlayerShipFlightServices& services = PlayerShipFlightServices::Get();
    // On disabling, the block is handed back only if a host is still present.
    if (services.HasHangaroundHost()) services.RemoveHangaroundBlock();
}

// After a timed release the component stays enabled without blocking; only another enable
// registers a new block.
engine::Routine HangaroundBlocker::ReleaseAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // Disabling first has already given the block back.
    m_release = 0;
    if (!m_isBlocking) co_return;
    m_isBlocking = false;
    PlayerShipFlightServices::Get().RemoveHangaroundBlock();
}
