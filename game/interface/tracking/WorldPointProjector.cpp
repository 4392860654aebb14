#include "game/interface/tracking/WorldPointProjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/interface/mission/MissionWorldView.h"

bool WorldPointProjector::Project(const engine::Vector3& worldPoint, Projection& out) {
    const MissionWorldView* view = MissionWorldView::Find();
    const engine::Camera* main = view ? view->GetMainCamera() : nullptr;
    engine::Camera* ui = view ? view->GetInterfaceCamera() : nullptr;
    if (!main || !ui) return false;
    const engine::Vector3 screen = main->WorldToScreenPoint(worldPoint);
    out.interfacePoint = ui->ScreenToWorldPoint(screen);
    out.depth = screen.z;
    out.interfaceCamera = ui;
    return true;
}

bool WorldPointProjector::MoveMarker(engine::Transform& marker, const engine::Vector3& worldPoint, Projection* out) {
    Projection projection;
    if (!Project(worldPoint, projection)) return false;
    PlaceMarker(marker, {projection.interfacePoint.x, projection.interfacePoint.y, 0.0f});
    if (out) *out = projection;
    return true;
}

void WorldPointProjector::PlaceMarker(engine::Transform& marker, const engine::Vector3& worldPosition) {
    // The local position SetPosition would write, compared before it is written.
    const engine::Transform* parent = marker.GetParent();
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    if (!(local == marker.GetLocalPosition())) marker.SetLocalPosition(local);
}

void WorldPointProjector::UpdateHiddenBehindCamera(const engine::Vector3& worldPoint, bool& isHidden,
                                                   engine::GameObject* hideNode) {
    const MissionWorldView* view = MissionWorldView::Find();
    const engine::Camera* main = view ? view->GetMainCamera() : nullptr;
    if (!main) return;
    const engine::Transform& eye = main->GetTransform();
    const engine::Vector3 direction = (worldPoint - eye.GetPosition()).Normalized();
    const bool behind = engine::Vector3::Dot(eye.GetForward(), direction) <= 0.0f;
    if (behind == isHidden) return;
    isHidden = behind;
    if (hideNode) hideNode->SetActive(!behind);
}
