// Where a world point shows on the interface: projected through the mission's main camera to the
// screen, then back into the interface camera's world space. Shared by the markers that follow
// world objects and positions.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class WorldPointProjector {
public:
    struct Projection {
        engine::Vector3 interfacePoint;             // in the interface camera's world space
        float depth = 0.0f;                         // along the main camera's forward, negative behind it
        engine::Camera* interfaceCamera = nullptr;  // for the duration of the call
    };

    // False when the mission has no main or interface camera.
    static bool Project(const engine::Vector3& worldPoint, Projection& out);
    // Moves the marker to the projection's (x, y, 0); false, leaving it, without the cameras.
    static bool MoveMarker(engine::Transform& marker, const engine::Vector3& worldPoint, Projection* out = nullptr);
    // Sets the marker's world position as Transform::SetPosition does, but leaves a marker that is
    // there already untouched: moving it would drop the cached poses of its whole hierarchy.
    static void PlaceMarker(engine::Transform& marker, const engine::Vector3& worldPosition);

    // The hide-behind-camera rule: the point is behind when the main camera's forward meets the
    // direction to it at 90 degrees or more (a point at the camera counts as behind). Only a
    // change touches the hide node: inactive behind, active in front. Nothing without a camera.
    static void UpdateHiddenBehindCamera(const engine::Vector3& worldPoint, bool& isHidden,
                                         engine::GameObject* hideNode);
};
