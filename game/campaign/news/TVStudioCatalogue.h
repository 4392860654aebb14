// The news stories by identifier name, looked up from the master list on the first ask. A saved
// story naming an item this content lacks (a save from older content) finds nothing; each unknown
// name is logged once.
#pragma once

#include <map>
#include <set>
#include <string>

#include "game/frame/core/Singleton.h"

class NewsTickerMasterList;
class TVStudioCatalogueItem;

class TVStudioCatalogue : public OstervaineCommon::Singleton<TVStudioCatalogue> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // nullptr for an unknown identifier.
    TVStudioCatalogueItem* GetItem(const std::string& id);

    NewsTickerMasterList* m_masterList = nullptr;

private:
    std::map<std::string, TVStudioCatalogueItem*> m_lookup;
    std::set<std::string> m_reportedUnknown;
};
