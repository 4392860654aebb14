// Base of the appearance items a crew member's looks are made of (base model, skin, eyes, mouth,
// hair colour, hair and facial-hair meshes): its weight in random choices, which body models it
// fits, whether it is offered in the editor (and so in random looks), and which looks of the
// earlier game it stands for in the crew import. Its identifier is the asset's name. Items reach
// the appearance catalogue through its master list only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/util/RandomWeighting.h"

class CharacterAppearanceCatalogueItem : public CatalogueAsset, public RandomWeighting::IRandomWeighting {
public:
    enum class CharacterAppearanceType : int32_t {
        SkinColour = 0,
        EyeVariant = 1,
        MouthVariant = 2,
        HairColour = 3,
        HairModelType = 4,
        BaseModelType = 5,
        FacialHair = 6,
    };
    static constexpr int32_t c_appearanceTypeCount = 7;

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    // Only makes sure the catalogue exists: the master list brings the items.
    void AddToCatalogue() override;
    float GetRandomWeighting() const override { return m_randomWeighting; }
    virtual CharacterAppearanceType GetAppearanceType() const = 0;

    // Fits the body model with that model index.
    bool MatchesModel(int32_t modelTypeIndex) const;
    bool IsBrastovaneImport() const { return m_isBrastovaneImport; }
    // Stands for that earlier-game value.
    bool IsBrastovaneImportFor(int32_t index) const;
    bool ShouldMatchIndex() const { return m_matchItemIndex; }
    bool IsCycleableInEditMode() const { return m_cycleableInEditMode; }

private:
    float m_randomWeighting = 1.0f;
    bool m_filterForModelType = false;
    int32_t m_modelTypeFilterMask = 0;
    bool m_isBrastovaneImport = false;
    int32_t m_brastovaneImportIndex = 0;
    std::vector<int32_t> m_brastovaneImportArray;
    bool m_matchItemIndex = false;
    bool m_cycleableInEditMode = true;
};
