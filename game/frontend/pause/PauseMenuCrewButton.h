// A crew member's button on the pause menu's crew page: its rarity shows as one of three markers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace engine {
class GameObject;
}

class PauseMenuCrewButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetRarity(CrewMemberData::Rarity rarity);

    engine::Handle<engine::GameObject> m_rare;
    engine::Handle<engine::GameObject> m_ultraRare;
    engine::Handle<engine::GameObject> m_legendary;
};
