// Shows an object of the home base or menu once the campaign has completed a mission (a trophy, a
// repaired wing), and always outside the main campaign.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"

class MissionCompletedSetActive : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    std::string m_missionReference;
    engine::Handle<engine::GameObject> m_toActivate;
};
