// One area on the comms station's sector map: its name over two lines and whether it is where the
// ship is, or else whether the ship can travel there (the area belongs to the running mission).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/comms/CommsServices.h"

class TextSetter;
namespace engine {
class GameObject;
}

class CommsStationPanelAreaInfo : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(CommsArea area);
    CommsArea GetArea() const { return m_areaData; }

    engine::Handle<TextSetter> m_nameText;
    engine::Handle<engine::GameObject> m_objectiveExistsHereHierarchy;
    engine::Handle<engine::GameObject> m_visitedHierarchy;
    engine::Handle<engine::GameObject> m_isCurrentAreaHierarchy;
    engine::Handle<engine::GameObject> m_cannotTravelToHierarchy;
    engine::Handle<engine::GameObject> m_canTravelToHierarchy;
    engine::Handle<engine::GameObject> m_navBeaconTaggedHierarchy;
    CommsArea m_areaData = nullptr;
};
