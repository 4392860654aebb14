/*
 * Registers the story list as an asset type and hands its items to the field visitor.
 */
#include "game/campaign/news/NewsTickerMasterList.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/news/TVStudioCatalogueItem.h"

VX_REGISTER_ASSET(NewsTickerMasterList);

void NewsTickerMasterList::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allItems", m_allItems); }
