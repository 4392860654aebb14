// The lighting of an away-team level's rooms: the colours it currently gives characters, which
// rooms that use it read instead of their own lighting.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/ship/rooms/RoomLightingColours.h"

class AwayTeamLightingGroup : public engine::Component, public RoomLightingColours {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Color GetCurrentCharacterRim() const override { return m_currentCharacterRim; }
    engine::Color GetCurrentHighlight() const override { return m_currentHighlight; }
    engine::Color GetCurrentShadow() const override { return m_currentShadow; }

    engine::Color m_currentCharacterRim{1, 1, 1, 1};
    engine::Color m_currentHighlight{1, 1, 1, 1};
    engine::Color m_currentShadow{0, 0, 0, 1};
};
