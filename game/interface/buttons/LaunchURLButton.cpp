/*
 * Exposes the link button's item, address and browser flag to the content system; no code here
 * acts on them.
 */
#include "game/interface/buttons/LaunchURLButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(LaunchURLButton);

void LaunchURLButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_item", m_item);
    engine::Field(v, "m_url", m_url);
    engine::Field(v, "m_launchInSteamBrowser", m_launchInSteamBrowser);
}
