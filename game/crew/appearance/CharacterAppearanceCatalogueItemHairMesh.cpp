/*
 * Loads the fields of a hair or facial-hair style; the loaded m_isFacialHair then decides which of
 * the two kinds the item reports through GetAppearanceType.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairMesh.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemHairMesh);

void CharacterAppearanceCatalogueItemHairMesh::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_hairMesh", m_hairMesh);
    engine::Field(v, "m_requiresHairline", m_requiresHairline);
    engine::Field(v, "m_isFacialHair", m_isFacialHair);
    engine::Field(v, "m_isBigHair", m_isBigHair);
}
