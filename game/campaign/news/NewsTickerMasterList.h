// Every news story of the game, in authored order.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

class TVStudioCatalogueItem;

class NewsTickerMasterList : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const std::vector<TVStudioCatalogueItem*>& AllItems() const { return m_allItems; }

    std::vector<TVStudioCatalogueItem*> m_allItems;
};
