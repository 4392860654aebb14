/*
 * Carries a world point through the mission's main camera to the screen and on into the interface
 * camera's world, then writes the result to a marker as a local position. MoveMarker runs these
 * steps in order: Project finds the cameras, ProjectThrough does the sums, and PlaceMarker
 * converts and writes. A Memo passed down the chain keeps two separate answers, one for the
 * projection and one for the local position, each reused only while its own inputs are unchanged.
 * It holds one entry of each kind, so a memo shared between markers would keep being overwritten.
 */
#include "game/interface/tracking/WorldPointProjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/render/Camera.h"
#include "game/interface/mission/MissionWorldView.h"

using engine::SameBits;

WorldPointProjector::CameraView WorldPointProjector::CameraView::Of(const engine::Camera& camera) {
    const engine::Transform& t = camera.GetTransform();
    return {&camera,
            t.GetPosition(),
            t.GetRotation(),
            camera.GetPixelRect(),
            camera.GetFieldOfView(),
            camera.GetOrthographicSize(),
            camera.IsOrthographic()};
}

bool WorldPointProjector::CameraView::Matches(const engine::Camera& other) const {
    // The stored pointer is only compared, never followed, so a view may outlive its camera. A
    // default view holds null and matches no camera.
    if (camera != &other || orthographic != other.IsOrthographic() || !SameBits(fieldOfView, other.GetFieldOfView()) ||
        !SameBits(orthographicSize, other.GetOrthographicSize()))
        return false;
    const engine::Transform& t = other.GetTransform();
    return SameBits(position, t.GetPosition()) && SameBits(rotation, t.GetRotation()) &&
           SameBits(pixelRect, other.GetPixelRect());
}

bool WorldPointProjector::Project(const engine::Vector3& worldPoint, Projection& out, Memo* memo) {
    const MissionWorldView* view = MissionWorldView::Find();
    const engine::Camera* main = view ? view->GetMainCamera() : nullptr;
    engine::Camera* ui = view ? view->GetInterfaceCamera() : nullptr;
    // Returns before anything is written, so `out` and the memo keep what they held.
    if (!main || !ui) return false;
    ProjectThrough(*main, *ui, worldPoint, out, memo);
    return true;
}

void WorldPointProjector::ProjectThrough(const engine::Camera& main, engine::Camera& ui,
                                         const engine::Vector3& worldPoint, Projection& out, Memo* memo) {
    if (memo && memo->m_projected && SameBits(memo->m_point, worldPoint) && memo->m_main.Matches(main) &&
        memo->m_interface.Matches(ui)) {
        // The kept interface camera pointer is the caller's `ui` here, because Matches has just
        // compared the address.
        out = memo->m_projection;
        return;
    }
    const engine::Vector3 screen = main.WorldToScreenPoint(worldPoint);
    // The depth travels along in screen.z, so the z of the result is no layer for a marker;
    // MoveMarker puts 0 in its place.
    out.interfacePoint = ui.ScreenToWorldPoint(screen);
    out.depth = screen.z;
    out.interfaceCamera = &ui;
    if (memo) {
        memo->m_projected = true;
        memo->m_point = worldPoint;
        memo->m_main = CameraView::Of(main);
        memo->m_interface = CameraView::Of(ui);
        memo->m_projection = out;
    }
}

bool WorldPointProjector::MoveMarker(engine::Transform& marker, const engine::Vector3& worldPoint, Projection* out,
                                     Memo* memo) {
    Projection projection;
    if (!Project(worldPoint, projection, memo)) return false;
    PlaceMarker(marker, {projection.interfacePoint.x, projection.interfacePoint.y, 0.0f}, memo);
    if (out) *out = projection;
    return true;
}

engine::Vector3 WorldPointProjector::LocalFor(const engine::Transform& marker, const engine::Vector3& worldPosition,
                                              Memo* memo) {
    const engine::Transform* parent = marker.GetParent();
    // A root's local position is its world position. The memo is left alone, so an entry for an
    // earlier parent can still answer if the marker returns there unchanged.
    if (!parent) return worldPosition;
    if (!memo) return parent->InverseTransformPoint(worldPosition);
    // The cast only serves the handle's constructor; the parent is not modified here.
    const engine::Handle<engine::Transform> parentHandle(const_cast<engine::Transform*>(parent));
    if (memo->m_placed && memo->m_parent == parentHandle && SameBits(memo->m_worldPosition, worldPosition) &&
        memo->m_parentPlacement.Matches(*parent))
        return memo->m_local;
    memo->m_placed = true;
    memo->m_worldPosition = worldPosition;
    memo->m_parent = parentHandle;
    memo->m_parentPlacement.Take(*parent);
    // Under an unturned, unscaled parent at (10, 20, 0), world (300, -200, 0) becomes local (290,
    // -220, 0).
    memo->m_local = parent->InverseTransformPoint(worldPosition);
    return memo->m_local;
}

void WorldPointProjector::PlaceMarker(engine::Transform& marker, const engine::Vector3& worldPosition, Memo* memo) {
    // The local position SetPosition would write, compared before it is written.
    const engine::Vector3 local = LocalFor(marker, worldPosition, memo);
    // Compared with the marker's present position and not with the memo, so a marker moved by
    // other code is put back even when the memo supplied the answer.
    if (!(local == marker.GetLocalPosition())) marker.SetLocalPosition(local);
}

void WorldPointProjector::UpdateHiddenBehindCamera(const engine::Vector3& worldPoint, bool& isHidden,
                                                   engine::GameObject* hideNode) {
    const MissionWorldView* view = MissionWorldView::Find();
    const engine::Camera* main = view ? view->GetMainCamera() : nullptr;
    if (!main) return;
    const engine::Transform& eye = main->GetTransform();
    // Normalizing changes the length and not the sign of the dot product. With forward (0, 0, 1),
    // an offset of (3, 0, 4) gives (0.6, 0, 0.8) and a dot of 0.8, in front.
    const engine::Vector3 direction = (worldPoint - eye.GetPosition()).Normalized();
    const bool behind = engine::Vector3::Dot(eye.GetForward(), direction) <= 0.0f;
    if (behind == isHidden) return;
    // The caller's flag is the memory of the last side and is updated even without a hide node, so
    // a node supplied later is first touched at the next change of side.
    isHidden = behind;
    if (hideNode) hideNode->SetActive(!behind);
}
