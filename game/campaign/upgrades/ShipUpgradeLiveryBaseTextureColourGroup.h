// One set of livery colours: the three colours a base texture is painted in and the text colour
// that goes with them. Ships name a group by its place in the master list.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/frame/content/CatalogueAsset.h"

class ShipUpgradeLiveryBaseTextureColourGroup : public CatalogueAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetIdentifierName() const override { return GetName(); }
    // Groups enter the catalogue through its master list: this only asks that the catalogue exists.
    void AddToCatalogue() override;

    const engine::Color& GetColor1() const { return m_color1; }
    const engine::Color& GetColor2() const { return m_color2; }
    const engine::Color& GetColor3() const { return m_color3; }
    const engine::Color& GetDefaultTextColor() const { return m_defaultTextColor; }

    engine::Color m_color1 = engine::Color::White;
    engine::Color m_color2 = engine::Color::White;
    engine::Color m_color3 = engine::Color::White;
    engine::Color m_defaultTextColor = engine::Color::White;
};
