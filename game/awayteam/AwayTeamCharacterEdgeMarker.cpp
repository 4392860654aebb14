/*
 * Projects the member's position through the world camera into the interface camera's space every
 * LateUpdate and lets PlaceOnBorder decide whether the badge is needed and where it goes. Only
 * when it is needed does the marker move and ShowState refresh its parts, so a hidden badge keeps
 * its last look. SetUp must come first, because without a member LateUpdate does nothing.
 * PlaceOnBorder and ArrowAngle are pure functions of their arguments and need no scene.
 */
#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf16.h"
#include "game/awayteam/AwayTeamEdgeMarkerUISelectable.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(AwayTeamCharacterEdgeMarker);

AwayTeamCharacterEdgeMarker::Placement AwayTeamCharacterEdgeMarker::PlaceOnBorder(float x, float y, float w, float h,
                                                                                  const Margins& m) {
    const float right = w / 2 - m.right, top = h / 2 - m.up, left = w / 2 - m.left, bottom = h / 2 - m.down;
    // The limits themselves still count as on screen, and the point is handed back unchanged.
    if (x <= right && y <= top && x >= -left && y >= -bottom) return {true, x, y};
    // The point on the border of a square in the point's direction, stretched to the margins' box.
    const float ys = y * (right + left) / (top + bottom);
    // The length is not zero here as long as the margins leave the centre inside the box, since a
    // point at the centre has already returned as on screen.
    const float c = std::sqrt(x * x + ys * ys);
    const float nx = x / c, ny = ys / c;
    // Scales the direction until its larger component is 1, which puts it on the unit square. In a
    // 1000 by 600 interface with margins of 40, the point (920, 260) is stretched to (920, 460),
    // becomes (1, 0.5) on the square and ends at (460, 130), still in the same direction.
    const float k = 1.0f / std::max(std::abs(nx), std::abs(ny));
    const float e = nx * k, f = ny * k;
    Placement p{false, 0, f < 0 ? f * top : f * bottom};
    if (e < 0) {
        p.x = left * e;
        // The maximum can only move the badge to the right, so one already clear of the lower-left
        // margin stays put. With a height of 600 and a low-edge height of 100 this applies below
        // -200; a lower-left margin of 200 in a width of 1000 then holds x at -300 or more.
        if (p.y < -(h / 2 - m.useLowEdgeOffsetHeight)) p.x = std::max(p.x, -(w / 2 - m.leftLow));
    } else {
        p.x = right * e;
    }
    return p;
}

float AwayTeamCharacterEdgeMarker::ArrowAngle(float x, float y) {
    if (std::sqrt(x * x + y * y) <= 1e-5f) return 0.0f;
    constexpr float c_degrees = 57.29577951f;
    // atan2 measures from the positive x axis while the node points up at rest, hence the quarter
    // turn less: a direction to the right gives 0 - 90 = -90, one to the left 180 - 90 = 90.
    return std::atan2(y, x) * c_degrees - 90.0f;
}

void AwayTeamCharacterEdgeMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_edgeMarkerEnable", m_edgeMarkerEnable);
    engine::Field(v, "m_selected", m_selected);
    engine::Field(v, "m_highlighted", m_highlighted);
    engine::Field(v, "m_incapacitated", m_incapacitated);
    engine::Field(v, "m_aliveRoot", m_aliveRoot);
    engine::Field(v, "m_incapacitatedRotateNode", m_incapacitatedRotateNode);
    engine::Field(v, "m_aliveRotateNode", m_aliveRotateNode);
    engine::Field(v, "m_crewName", m_crewName);
    engine::Field(v, "m_number", m_number);
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_radiationBar", m_radiationBar);
    engine::Field(v, "m_oxygenBar", m_oxygenBar);
    engine::Field(v, "m_rootAbovePosition", m_rootAbovePosition);
    engine::Field(v, "m_rootBelowPosition", m_rootBelowPosition);
    engine::Field(v, "m_rotateNode", m_rotateNode);
    engine::Field(v, "m_moveAboveOrBelowTransform", m_moveAboveOrBelowTransform);
    engine::Field(v, "m_selectable", m_selectable);
    engine::Field(v, "m_countdownText", m_countdownText);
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
    // The index counts from zero, the number shown from one.
    if (TextSetter* number = m_number.Get())
        number->SetText(ProcessedLanguageDataHelpers::ProcessedLanguageInt(index + 1).GetProcessed());
    CrewMemberData* data = member ? member->GetCrewMemberData() : nullptr;
    if (TextSetter* name = m_crewName.Get(); name && data)
        name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(data->GetSecondName())));
    if (AwayTeamEdgeMarkerUISelectable* selectable = m_selectable.Get())
        selectable->m_forwardTo = member ? member->GetSelectable() : nullptr;
}

CharacterAvatar* AwayTeamCharacterEdgeMarker::GetMember() const { return m_characterAvatar.Get(); }

void AwayTeamCharacterEdgeMarker::LateUpdate() {
    CharacterAvatar* member = m_characterAvatar.Get();
    ContextControl* control = ContextControl::Instance();
    engine::Camera* world = control ? control->GetMainCamera() : nullptr;
    engine::Camera* ui = control ? control->GetInterfaceCamera() : nullptr;
    // With the member or a camera gone, the badge and its touch setting stay as they were in the
    // last complete frame.
    if (!member || !world || !ui) return;
    const engine::Vector3 screen =
        world->WorldToScreenPoint(member->GetTransform().GetPosition() + m_trackingOffsetPosition);
    const engine::Vector3 centre = ui->GetTransform().GetPosition();
    // PlaceOnBorder expects coordinates relative to the middle of the interface, so the camera's
    // position is subtracted here and added back when the badge is placed.
    const engine::Vector3 point = ui->ScreenToWorldPoint(screen) - centre;
    // The orthographic size is half the visible height, so a size of 300 gives a height of 600.
    const float h = 2 * ui->GetOrthographicSize(), w = h * ui->GetAspect();
    const Margins margins{m_edgeOffsetU,    m_edgeOffsetD, m_edgeOffsetL,
                          m_edgeOffsetLLow, m_edgeOffsetR, m_useLowEdgeOffsetHeight};
    const Placement p = PlaceOnBorder(point.x, point.y, w, h, margins);
    m_badgeShown = !p.onScreen;
    if (engine::GameObject* badge = m_edgeMarkerEnable.Get()) badge->SetActive(m_badgeShown);
    const CharacterHealthState* health = member->GetHealthState();
    // A member without a health state counts as healthy, as it does in ShowState.
    const bool healthy = !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
    // Only a healthy member off screen can be touched through its badge.
    if (AwayTeamEdgeMarkerUISelectable* selectable = m_selectable.Get())
        selectable->SetInteractionEnabled(m_badgeShown && healthy);
    if (!m_badgeShown) return;
    GetTransform().SetPosition({centre.x + p.x, centre.y + p.y, GetTransform().GetPosition().z});
    // The arrow's direction is taken from a point at 0.8 of the badge's offset, not from the badge
    // itself, so it stays clearly outward when the member is barely past the limit: a member at
    // (461, 0) with its badge at (460, 0) gives (93, 0) instead of (1, 0).
    ShowState(*member, p.y, point.x - 0.8f * p.x, point.y - 0.8f * p.y);
}

void AwayTeamCharacterEdgeMarker::ShowState(CharacterAvatar& member, float badgeY, float dx, float dy) {
    if (engine::Transform* label = m_moveAboveOrBelowTransform.Get())
        label->SetLocalPosition(badgeY < 0 ? m_rootAbovePosition : m_rootBelowPosition);
    if (engine::Transform* arrow = m_rotateNode.Get())
        arrow->SetLocalRotation(engine::Quaternion::AngleAxis(ArrowAngle(dx, dy), {0, 0, 1}));
    const ContextControl* hub = ContextControl::Instance();
    const bool selected = hub && hub->IsCharacterCurrentlySelectedByAnyMethod(&member);
    const CharacterOutlines* outline = member.GetOutlines();
    // selected is true only when hub exists, which makes the second use of hub valid without
    // another check.
    const bool hovered = (outline && outline->IsHovered()) || (selected && hub->IsInSelectionMode());
    if (SetActiveWrapper* look = m_selected.Get()) look->SetActiveFast(selected);
    if (SetActiveWrapper* look = m_highlighted.Get()) look->SetActiveFast(hovered);
    using State = CharacterHealthState::CharacterState;
    const CharacterHealthState* health = member.GetHealthState();
    const State state = health ? health->GetCurrentState() : State::Normal;
    // The two groups are tested against separate states rather than as opposites, so a member in
    // neither state shows neither group.
    for (const auto& alive : {m_aliveRoot, m_aliveRotateNode})
        if (SetActiveWrapper* look = alive.Get()) look->SetActiveFast(state == State::Normal);
    for (const auto& down : {m_incapacitated, m_incapacitatedRotateNode})
        if (SetActiveWrapper* look = down.Get()) look->SetActiveFast(state == State::Incapacitated);
    if (state == State::Incapacitated && health) {
        const int seconds = static_cast<int>(std::floor(health->GetTimeUntilDead()));
        // The text is rebuilt only when the whole second changes: 12.9 and 12.1 both show 12. The
        // remembered value starts at -1, so the first count from 0 up is written.
        if (TextSetter* countdown = m_countdownText.Get(); countdown && seconds != m_shownCountdown) {
            m_incapicatedCounter.SetValue(seconds);
            countdown->SetText(m_incapicatedCounter.GetProcessed());
            m_shownCountdown = seconds;
        }
    }
    // A maximum of zero would divide by zero; the bar then keeps its last value.
    if (IProgressBar* bar = m_healthBar.Get(); bar && health && health->GetMaxHealth() > 0.0f)
        bar->SetValue(health->GetCurrentHealthTotal() / health->GetMaxHealth());
}
