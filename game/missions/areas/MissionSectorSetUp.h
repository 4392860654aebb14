// The sector part of a mission's start: the mission's objects are built and hidden, its areas
// loaded, their debris spawned, and the ship put in the start area with its banner. A mission whose
// objects or areas cannot be built does not run on nothing: the load stops with the error naming
// the file and field, and the game goes back to the base without touching the campaign save.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaManager;
class MissionData;

class MissionSectorSetUp : public engine::Component {
public:
    static constexpr const char* c_baseScene = "InGameBase";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // False, with `error` set, when the mission's sector cannot be set up; nothing is left loaded.
    bool SetUp(MissionData& mission, AreaManager& areas, std::string& error);
    const std::string& GetError() const { return m_error; }

    engine::Handle<AreaManager> m_areaManager;

private:
    std::string m_error;
    engine::Handle<engine::GameObject> m_missionObjects;
};
