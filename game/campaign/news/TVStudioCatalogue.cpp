/*
 * Fills a name map from the master list when a lookup finds it empty, then answers from that map
 * alone.
 */
#include "game/campaign/news/TVStudioCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/news/NewsTickerMasterList.h"
#include "game/campaign/news/TVStudioCatalogueItem.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(TVStudioCatalogue);

void TVStudioCatalogue::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_masterList", m_masterList); }

TVStudioCatalogueItem* TVStudioCatalogue::GetItem(const std::string& id) {
    // Null entries are skipped, and of two items with one name emplace keeps the first.
    if (m_lookup.empty() && m_masterList)
        for (TVStudioCatalogueItem* item : m_masterList->AllItems())
            if (item) m_lookup.emplace(item->GetIdentifierName(), item);
    auto it = m_lookup.find(id);
    if (it != m_lookup.end()) return it->second;
    // insert tells whether the id is new, which limits the warning to its first miss.
    if (m_reportedUnknown.insert(id).second)
        DebugLogWrapper::LogWarning("[NEWS] No news item '" + id + "': the story is skipped", this);
    return nullptr;
}
