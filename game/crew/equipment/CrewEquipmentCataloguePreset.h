// A whole outfit offered on the gear screens: gear items with colour variants, an icon, texts and
// a sort hint. Presets reach the gear catalogue through its master list only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

namespace engine {
class Texture;
}
class CrewEquipmentCatalogueItem;

class CrewEquipmentCataloguePreset : public CrewEquipmentCataloguePresetBase {
public:
    struct PresetItemVariantPair {
        CrewEquipmentCatalogueItem* m_item = nullptr;
        int32_t m_variantIndex = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    // Only makes sure the catalogue exists.
    void AddToCatalogue() override;

    const std::vector<PresetItemVariantPair>& GetAllPresetItems() const { return m_presetItems; }
    std::vector<WornItem> GetWornItems() const override;
    engine::Texture* GetIcon() const { return m_icon; }
    int32_t GetSortHint() const { return m_sortHint; }
    // The highest research any of its items needs; 0 without items.
    int32_t GetResearchUnlock() const;
    std::string GetNameTitle() const;
    std::string GetDescription() const;

private:
    std::vector<PresetItemVariantPair> m_presetItems;
    engine::Texture* m_icon = nullptr;
    std::string m_namedTextTitle;
    std::string m_namedTextDescription;
    int32_t m_sortHint = 0;
};
