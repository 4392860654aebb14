// Which areas a mission's objects mark as dangerous, and how much: the objects' template is copied
// under an inactive holder (so nothing in it wakes up), each area's toggle hierarchy is searched for
// its difficulty information, and the copy is destroyed again. The hub reads this before the
// mission exists to draw danger on the route map and to warn of enemies in a sector.
#pragma once

#include <unordered_map>

namespace engine {
class GameObject;
}
class AreaData;
class MissionData;

class MissionAreaDangers {
public:
    // Area -> difficulty modifier, holding only the areas that carry difficulty information; empty
    // for a mission without objects.
    static std::unordered_map<const AreaData*, int> Read(MissionData& mission, engine::GameObject& holderParent);
};
