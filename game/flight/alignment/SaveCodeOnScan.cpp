/*
 * Start subscribes to the scannable's scanned event, and the first report makes the computer speak
 * and marks the hack codes as known to the player. The saved flag makes this happen once, and
 * OnDestroy removes the subscription.
 */
#include "game/flight/alignment/SaveCodeOnScan.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"

VX_REGISTER_COMPONENT(SaveCodeOnScan);

void SaveCodeOnScan::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scannableObject", m_scannableObject);
    engine::Field(v, "m_hackCodeSource", m_hackCodeSource);
    engine::Field(v, "m_isSaved", m_isSaved);
}

void SaveCodeOnScan::Start() {
    if (ScannableObject* scannable = m_scannableObject.Get()) {
        m_subscription = scannable->OnObjectScanned().Subscribe(this, &SaveCodeOnScan::OnScanned);
        // The object actually subscribed to is kept apart from the visited field, so unsubscribing
        // reaches the right event even if that field changes later.
        m_subscribed = scannable;
    }
}

void SaveCodeOnScan::OnDestroy() {
    if (ScannableObject* scannable = m_subscribed.Get()) scannable->OnObjectScanned().Unsubscribe(m_subscription);
    m_subscribed.Reset();
}

void SaveCodeOnScan::OnScanned() {
    // The flag is a visited field too, so a component whose flag arrives already set ignores the
    // scan.
    if (m_isSaved) return;
    m_isSaved = true;
    if (ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance())
        if (const LanguageCatalogue* catalogue = LanguageCatalogue::Instance())
            computer->DoCustomRequest(catalogue->GetNamedText("hacking_hacking_code_saved_topbar")->GetProcessed(),
                                      0.5f);
    // Outside the speech checks on purpose: the codes are unlocked even with no computer or
    // catalogue present.
    if (HackCodeSource* codes = m_hackCodeSource.Get()) codes->SetHackCodeKnownToPlayer();
}
