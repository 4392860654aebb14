// A touch on an away-level floor: interface layers drawn in front of the floor take it first;
// otherwise the floor's own collider under the touch gets the press, drag or release. Shared by
// the level's floor and the fogged rooms' floors.
#pragma once

namespace engine {
struct Touch;
}
class UISelectable;

namespace away_floor_touch {

// True when the touch reached `floor`'s collider; `typeName` names the floor in the missing-camera
// error.
bool Route(UISelectable& floor, const engine::Touch& touch, const char* typeName);

}  // namespace away_floor_touch
