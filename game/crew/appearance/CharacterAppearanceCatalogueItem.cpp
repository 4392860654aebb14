/*
 * Loads an appearance item's settings through the field visitor and answers from them whether it
 * fits a body model, by bit mask, or stands for an import index.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"

void CharacterAppearanceCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_randomWeighting", m_randomWeighting);
    engine::Field(v, "m_filterForModelType", m_filterForModelType);
    engine::Field(v, "m_modelTypeFilterMask", m_modelTypeFilterMask);
    engine::Field(v, "m_isBrastovaneImport", m_isBrastovaneImport);
    engine::Field(v, "m_brastovaneImportIndex", m_brastovaneImportIndex);
    engine::Field(v, "m_brastovaneImportArray", m_brastovaneImportArray);
    engine::Field(v, "m_matchItemIndex", m_matchItemIndex);
    engine::Field(v, "m_cycleableInEditMode", m_cycleableInEditMode);
}

void CharacterAppearanceCatalogueItem::AddToCatalogue() { CharacterAppearanceCatalogue::Instance(); }

bool CharacterAppearanceCatalogueItem::MatchesModel(int32_t modelTypeIndex) const {
    // A mask of 0 counts as no filter, so such an item fits every model, not none.
    if (!m_filterForModelType || m_modelTypeFilterMask == 0) return true;
    // Model index n is bit (n modulo 32), also for negative n.
    const uint32_t bit = static_cast<uint32_t>(((modelTypeIndex % 32) + 32) % 32);
    // Mask 5 has bits 0 and 2 set, so models 0, 2 and 32 fit and model 1 does not. Index -1
    // becomes bit 31, which the unsigned shift reads without sign extension.
    return (static_cast<uint32_t>(m_modelTypeFilterMask) >> bit) & 1u;
}

bool CharacterAppearanceCatalogueItem::IsBrastovaneImportFor(int32_t index) const {
    return index == m_brastovaneImportIndex || std::find(m_brastovaneImportArray.begin(), m_brastovaneImportArray.end(),
                                                         index) != m_brastovaneImportArray.end();
}
