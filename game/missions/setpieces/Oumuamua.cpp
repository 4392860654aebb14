/*
 * Listens for the scan of the interstellar object and answers it with a short routine that opens
 * its navigation tag and completes it one frame later. The subscription lasts from Start to
 * OnDestroy. Showing the facilities whole or wrecked is independent of this and is left to the
 * missions.
 */
#include "game/missions/setpieces/Oumuamua.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/alignment/ScannableObject.h"

VX_REGISTER_COMPONENT(Oumuamua);

void Oumuamua::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scannableObject", m_scannableObject);
    engine::Field(v, "m_taggableItemNavigation", m_taggableItemNavigation);
    engine::Field(v, "m_facilitiesPreviouslyDestroyedHierarchy", m_facilitiesPreviouslyDestroyedHierarchy);
    engine::Field(v, "m_facilitiesNotYetDestroyedHierarchy", m_facilitiesNotYetDestroyedHierarchy);
}

void Oumuamua::Start() {
    if (ScannableObject* scannable = m_scannableObject.Get()) {
        m_scanSubscription = scannable->OnObjectScanned().Subscribe(this, &Oumuamua::OnScanned);
        // The subscribed object is remembered on its own, so OnDestroy unsubscribes from that one
        // even if m_scannableObject has been changed since.
        m_subscribedScannable = scannable;
    }
}

void Oumuamua::OnDestroy() {
    if (ScannableObject* scannable = m_subscribedScannable.Get())
        scannable->OnObjectScanned().Unsubscribe(m_scanSubscription);
    m_subscribedScannable.Reset();
}

void Oumuamua::SetFacilitiesHaveBeenDestroyed(bool areDestroyed) {
    // The two hierarchies get opposite states, so with both assigned exactly one is switched on.
    if (engine::GameObject* wrecked = m_facilitiesPreviouslyDestroyedHierarchy.Get()) wrecked->SetActive(areDestroyed);
    if (engine::GameObject* intact = m_facilitiesNotYetDestroyedHierarchy.Get()) intact->SetActive(!areDestroyed);
}

void Oumuamua::OnScanned() { StartRoutine(OfferNavigation()); }

// The tag waits a frame after becoming taggable, so its marker is set up before it completes.
engine::Routine Oumuamua::OfferNavigation() {
    if (TaggableItem* tag = m_taggableItemNavigation.Get()) tag->SetTaggable(true);
    co_await engine::NextFrame();
    // The handle is resolved again after the wait, because the tag may have gone during that
    // frame.
    if (TaggableItem* tag = m_taggableItemNavigation.Get()) tag->InstantTag();
}
