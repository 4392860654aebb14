#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/awayteam/AwayTeamEdgeMarkerUISelectable.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AwayTeamCharacterEdgeMarker);

AwayTeamCharacterEdgeMarker::Placement AwayTeamCharacterEdgeMarker::PlaceOnBorder(float x, float y, float w, float h,
                                                                                  const Margins& m) {
    const float right = w / 2 - m.right, top = h / 2 - m.up, left = w / 2 - m.left, bottom = h / 2 - m.down;
    if (x <= right && y <= top && x >= -left && y >= -bottom) return {true, x, y};
    // The point on the border of a square in the point's direction, stretched to the margins' box.
    const float ys = y * (right + left) / (top + bottom);
    const float c = std::sqrt(x * x + ys * ys);
    const float nx = x / c, ny = ys / c;
    const float k = 1.0f / std::max(std::abs(nx), std::abs(ny));
    const float e = nx * k, f = ny * k;
    Placement p{false, 0, f < 0 ? f * top : f * bottom};
    if (e < 0) {
        p.x = left * e;
        if (p.y < -(h / 2 - m.useLowEdgeOffsetHeight)) p.x = std::max(p.x, -(w / 2 - m.leftLow));
    } else {
        p.x = right * e;
    }
    return p;
}

void AwayTeamCharacterEdgeMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_edgeMarkerEnable", m_edgeMarkerEnable);
    engine::Field(v, "m_selectable", m_selectable);
    engine::Field(v, "m_trackingOffsetPosition", m_trackingOffsetPosition);
    engine::Field(v, "m_edgeOffsetU", m_edgeOffsetU);
    engine::Field(v, "m_edgeOffsetD", m_edgeOffsetD);
    engine::Field(v, "m_edgeOffsetL", m_edgeOffsetL);
    engine::Field(v, "m_edgeOffsetLLow", m_edgeOffsetLLow);
    engine::Field(v, "m_edgeOffsetR", m_edgeOffsetR);
    engine::Field(v, "m_useLowEdgeOffsetHeight", m_useLowEdgeOffsetHeight);
}

void AwayTeamCharacterEdgeMarker::SetUp(CharacterAvatar* member, int index) {
    m_characterAvatar = member;
    m_index = index;
    if (AwayTeamEdgeMarkerUISelectable* selectable = m_selectable.Get())
        selectable->m_forwardTo = member ? member->GetSelectable() : nullptr;
}

CharacterAvatar* AwayTeamCharacterEdgeMarker::GetMember() const { return m_characterAvatar.Get(); }

void AwayTeamCharacterEdgeMarker::LateUpdate() {
    CharacterAvatar* member = m_characterAvatar.Get();
    ContextControl* control = ContextControl::Instance();
    engine::Camera* world = control ? control->GetMainCamera() : nullptr;
    engine::Camera* ui = control ? control->GetInterfaceCamera() : nullptr;
    if (!member || !world || !ui) return;
    const engine::Vector3 screen =
        world->WorldToScreenPoint(member->GetTransform().GetPosition() + m_trackingOffsetPosition);
    const engine::Vector3 centre = ui->GetTransform().GetPosition();
    const engine::Vector3 point = ui->ScreenToWorldPoint(screen) - centre;
    const float h = 2 * ui->GetOrthographicSize(), w = h * ui->GetAspect();
    const Margins margins{m_edgeOffsetU,    m_edgeOffsetD, m_edgeOffsetL,
                          m_edgeOffsetLLow, m_edgeOffsetR, m_useLowEdgeOffsetHeight};
    const Placement p = PlaceOnBorder(point.x, point.y, w, h, margins);
    m_badgeShown = !p.onScreen;
    if (engine::GameObject* badge = m_edgeMarkerEnable.Get()) badge->SetActive(m_badgeShown);
    const CharacterHealthState* health = member->GetHealthState();
    const bool healthy = !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
    // Only a healthy member off screen can be touched through its badge.
    if (AwayTeamEdgeMarkerUISelectable* selectable = m_selectable.Get())
        selectable->SetInteractionEnabled(m_badgeShown && healthy);
    if (m_badgeShown) GetTransform().SetPosition({centre.x + p.x, centre.y + p.y, GetTransform().GetPosition().z});
}
