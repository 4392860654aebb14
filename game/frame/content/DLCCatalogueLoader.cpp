/*
 * Steps through a pack's list of catalogue items, entering one per call into its catalogue.
 */
#include "game/frame/content/DLCCatalogueLoader.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(DLCCatalogueLoader);

void DLCCatalogueLoader::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_catalogueItems", m_catalogueItems);
}

bool DLCCatalogueLoader::LoadIsDone(int32_t loadIndex) {
    // With three items, 0, 1 and 2 answer false and 3 answers true; an empty list answers true at
    // 0.
    if (loadIndex < 0 || static_cast<size_t>(loadIndex) >= m_catalogueItems.size()) return true;
    CatalogueAsset* item = m_catalogueItems[static_cast<size_t>(loadIndex)];
    if (!item) {
        DebugLogWrapper::LogError("[DLC Catalogue Loader] No item at index " + std::to_string(loadIndex) + " of " +
                                  GetName());
        // Still false, so the caller counts on and the items after the gap are entered.
        return false;
    }
    DebugLogWrapper::Log("[DLC Catalogue Loader] Loading: " + item->GetName());
    item->AddToCatalogue();
    return false;
}
