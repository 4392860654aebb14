/*
 * Names the how-to-play contents to a field visitor: the asset passes its list of categories, and
 * a CategoryHeading passes its own name, pages and header flag.
 */
#include "game/frontend/howtoplay/HowToPlayAllPages.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/howtoplay/HowToPlayInfoSection.h"

VX_REGISTER_ASSET(HowToPlayAllPages);

void HowToPlayAllPages::CategoryHeading::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categoryName", m_categoryName);
    engine::Field(v, "m_allPages", m_allPages);
    engine::Field(v, "m_hasHeader", m_hasHeader);
}

void HowToPlayAllPages::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allCategories", m_allCategories); }
