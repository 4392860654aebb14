// A room's lighting. So far only the colours it currently gives; the lighting changes come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/ship/RoomLightingColours.h"

class ShipRoomLighting : public engine::Component, public RoomLightingColours {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Color GetCurrentCharacterRim() const override { return m_currentCharacterRim; }
    engine::Color GetCurrentHighlight() const override { return m_currentHighlight; }
    engine::Color GetCurrentShadow() const override { return m_currentShadow; }

    engine::Color m_currentCharacterRim{1, 1, 1, 1};
    engine::Color m_currentHighlight{1, 1, 1, 1};
    engine::Color m_currentShadow{0, 0, 0, 1};
};
