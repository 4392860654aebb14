// A walk-path preview as the hub drives it: a character's path to a target drawn while it is
// valid, or flashed once as an order's confirmation, with its cursor and looks. The presentation
// implements it on the scene's preview objects. Targets and cursors are ship-local points (world
// points on away-team levels); an offset is added to the target and the sum moved onto the
// navigation mesh within the hub's snap distance.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class CharacterAvatar;
class NavMeshArea;

class MissionPathPreview {
public:
    virtual ~MissionPathPreview() = default;

    // Shows the path when the character can walk there; answers whether it did.
    virtual bool SetPath(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                         const engine::Vector3& cursor, const engine::Vector3* offset = nullptr) = 0;
    // The same as a flash that ends by itself, optionally following a transform; answers whether
    // it flashed.
    virtual bool DoFlash(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                         const engine::Vector3& cursor, engine::Transform* follow, bool following,
                         const engine::Vector3* offset = nullptr) = 0;
    virtual void StopFlashing() = 0;
    virtual void SetIsAttackCursorType(bool attack) = 0;

    virtual void SetShowingPath(bool showing) = 0;
    virtual bool IsShowingPath() const = 0;
    virtual bool IsFlashing() const = 0;
    virtual void SetShowCursor(bool show) = 0;
    virtual bool IsShowCursor() const = 0;
    virtual void SetIsMulti(bool multi) = 0;
    virtual bool IsMulti() const = 0;
};
