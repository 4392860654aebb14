/*
 * Looks the name up in the language catalogue at every call, with m_nameText as the key;
 * VisitFields adds this speaker's three fields to those of TopBarSpeaker.
 */
#include "game/control/topbar/TopBarSpeakerStandard.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TopBarSpeakerStandard);

void TopBarSpeakerStandard::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_nameText", m_nameText);
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_isFriendly", m_isFriendly);
}

ProcessedStringPtr TopBarSpeakerStandard::GetName() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // With no catalogue the Missing text is processed instead.
    return (catalogue ? catalogue->GetNamedText(m_nameText) : PreProcessedString::Missing())->GetProcessed();
}
