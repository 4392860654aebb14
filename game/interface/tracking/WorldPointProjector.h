// Where a world point shows on the interface: projected through the mission's main camera to the
// screen, then back into the interface camera's world space. Shared by the markers that follow
// world objects and positions.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/TransformPlacementStamp.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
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

    // Everything of a camera a projection reads: its pose, its lens and where it draws.
    struct CameraView {
        const engine::Camera* camera = nullptr;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Rect pixelRect;
        float fieldOfView = 0.0f;
        float orthographicSize = 0.0f;
        bool orthographic = false;

        static CameraView Of(const engine::Camera& camera);
        // Whether the camera still reads as this view, bit for bit, so that it projects every point
        // to the same bits. Read in place, cheapest first: asked for every marker every frame.
        bool Matches(const engine::Camera& camera) const;
    };

    // A marker's last projection and placement with what they were worked out from. Markers ask
    // every frame while the cameras, their targets and their parents mostly stand still: while
    // every input reads the same bits, the kept answer is the one the sums would give again.
    class Memo {
    private:
        friend class WorldPointProjector;
        bool m_projected = false;
        engine::Vector3 m_point;
        CameraView m_main;
        CameraView m_interface;
        Projection m_projection;

        // The marker's parent as it was when the local position was worked out.
        bool m_placed = false;
        engine::Vector3 m_worldPosition;
        engine::Handle<engine::Transform> m_parent;
        engine::TransformPlacementStamp m_parentPlacement;
        engine::Vector3 m_local;
    };

    // False when the mission has no main or interface camera. With a memo, a projection of the
    // same point through unchanged cameras is answered from it.
    static bool Project(const engine::Vector3& worldPoint, Projection& out, Memo* memo = nullptr);
    // The same through cameras the caller has found already.
    static void ProjectThrough(const engine::Camera& main, engine::Camera& ui, const engine::Vector3& worldPoint,
                               Projection& out, Memo* memo = nullptr);
    // Moves the marker to the projection's (x, y, 0); false, leaving it, without the cameras.
    static bool MoveMarker(engine::Transform& marker, const engine::Vector3& worldPoint, Projection* out = nullptr,
                           Memo* memo = nullptr);
    // Sets the marker's world position as Transform::SetPosition does, but leaves a marker that is
    // there already untouched: moving it would drop the cached poses of its whole hierarchy.
    static void PlaceMarker(engine::Transform& marker, const engine::Vector3& worldPosition, Memo* memo = nullptr);

    // The hide-behind-camera rule: the point is behind when the main camera's forward meets the
    // direction to it at 90 degrees or more (a point at the camera counts as behind). Only a
    // change touches the hide node: inactive behind, active in front. Nothing without a camera.
    static void UpdateHiddenBehindCamera(const engine::Vector3& worldPoint, bool& isHidden,
                                         engine::GameObject* hideNode);

private:
    // The marker's local position for `worldPosition`, from the memo while its parent is unchanged.
    static engine::Vector3 LocalFor(const engine::Transform& marker, const engine::Vector3& worldPosition, Memo* memo);
};
