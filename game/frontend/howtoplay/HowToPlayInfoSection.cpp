/*
 * Describes a how-to-play page to a field visitor. The page passes its items as one list field,
 * and a HowToPlaySectionItem describes its own fields, whatever its type, so a paragraph also
 * passes its image and link fields.
 */
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/howtoplay/HowToPlayImageRefSet.h"

VX_REGISTER_ASSET(HowToPlayInfoSection);

void HowToPlayInfoSection::HowToPlaySectionItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_itemType", m_itemType);
    engine::Field(v, "m_hideOnConsole", m_hideOnConsole);
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_imageRef", m_imageRef);
    engine::Field(v, "m_iconReference", m_iconReference);
    engine::Field(v, "m_linkReference", m_linkReference);
}

void HowToPlayInfoSection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_jumpToReference", m_jumpToReference);
    engine::Field(v, "m_allItems", m_allItems);
}
