/*
 * Passes the start and finish of speech on to a taggable item as its speaking flag, and looks the
 * name up in the language catalogue with m_name as the key. VisitFields visits the base speaker's
 * fields first, then its own four.
 */
#include "game/control/topbar/TopBarSpeakerTaggableGeneric.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TopBarSpeakerTaggableGeneric);

void TopBarSpeakerTaggableGeneric::VisitFields(engine::FieldVisitor& v) {
    TopBarSpeaker::VisitFields(v);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_isFriendly", m_isFriendly);
    engine::Field(v, "m_icon", m_icon);
    engine::Field(v, "m_name", m_name);
}

ProcessedStringPtr TopBarSpeakerTaggableGeneric::GetName() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(m_name) : PreProcessedString::Missing())->GetProcessed();
}

void TopBarSpeakerTaggableGeneric::SetSpeechStart() {
    // The item is fetched from the handle at each call; if there is none, nothing is marked.
    if (TaggableItem* item = m_taggableItem.Get()) item->SetIsSpeaking(true);
}

void TopBarSpeakerTaggableGeneric::SetSpeechFinish() {
    if (TaggableItem* item = m_taggableItem.Get()) item->SetIsSpeaking(false);
}
