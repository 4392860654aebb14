// The catalogue items a downloadable-content pack brings: a data asset in the pack whose items
// enter their catalogues, one per call, as the pack loads.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"

class CatalogueAsset;

class DLCCatalogueLoader final : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // True once loadIndex is past the last item; otherwise enters the item at loadIndex into its
    // catalogue and answers false. Callers count loadIndex up from 0 until it answers true.
    bool LoadIsDone(int32_t loadIndex);

    const std::vector<CatalogueAsset*>& GetCatalogueItems() const { return m_catalogueItems; }
    void SetCatalogueItems(std::vector<CatalogueAsset*> items) { m_catalogueItems = std::move(items); }

private:
    std::vector<CatalogueAsset*> m_catalogueItems;
};
