// The sector part of a mission's start, run by the mission manager: the mission's objects are built
// and hidden (a generated mission builds its own), its areas loaded, their debris spawned, and the
// ship put in the start area with its banner. A mission whose objects or areas cannot be built
// does not run on nothing: the set-up answers the error naming the file and field, and the mission
// manager takes the game back to the base without touching the campaign save.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AreaManager;
class MissionData;
class MissionDataDynamic;
class MissionPrefab;

class MissionSectorSetUp : public engine::Component {
public:
    // False, with `error` set, when the mission's sector cannot be set up; nothing is left loaded.
    bool SetUp(MissionData& mission, AreaManager& areas, std::string& error);

private:
    bool SetUpGenerated(MissionDataDynamic& mission, AreaManager& areas, std::string& error);
    static void EnterStartArea(MissionData& mission, AreaManager& areas, MissionPrefab* prefab);

    engine::Handle<engine::GameObject> m_missionObjects;
};
