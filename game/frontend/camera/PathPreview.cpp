/*
 * Computes a character's walk to a target and shows it through a line renderer. SetPath (preview)
 * and DoFlash (confirmation) first decide whether a new path is allowed, then both go through
 * Draw, which gets the walk, judges the danger and fills the line. Draw also remembers character,
 * area and end point, and Update reuses them to redraw the path every frame of a flash until its
 * time is up. Hiding goes through SetShowingPath(false), which ends a flash and removes the icon
 * along with the line.
 */
#include "game/frontend/camera/PathPreview.h"

#include <cmath>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/equipment/CharacterCarriedItem.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(PathPreview);

void PathPreview::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_line", m_line);
    engine::Field(v, "m_colorOKWalk", m_colorOKWalk);
    engine::Field(v, "m_colorDangerWalk", m_colorDangerWalk);
    engine::Field(v, "m_endCursorDangerIcon", m_endCursorDangerIcon);
    engine::Field(v, "m_ignoreEndCursor", m_ignoreEndCursor);
    engine::Field(v, "m_linkedPreviews", m_linkedPreviews);
    engine::Field(v, "m_tileTime", m_tileTime);
}

void PathPreview::Awake() {
    // The line's own copy of its material (the renderer destroys it with itself), so the scroll
    // of one preview never moves another's.
    if (engine::LineRenderer* line = m_line.Get(); line && line->GetSharedMaterial())
        m_instancedMaterial = line->GetMaterial();
    SetShowingPath(false);
    ShowDangerIcon(false);
}

void PathPreview::Scroll(float seconds) {
    // Written as a negated comparison so that zero, negative and NaN tile times all stop here,
    // before the division below.
    if (m_flashing || !m_showingPath || !(m_tileTime > 0.0f)) return;
    m_offsetTime += seconds;
    engine::Material* material = m_instancedMaterial.Get();
    if (!material) return;
    // The offset stays within one tile: at 1.2 seconds with a tile time of 0.5, the remainder 0.2
    // gives an offset of 0.4.
    material->SetMainTextureOffset({std::fmod(m_offsetTime, m_tileTime) / m_tileTime, 0.0f});
}

// Skips this preview itself, so a group list may contain its owner.
bool PathPreview::AnyLinkedFlashing() const {
    for (const auto& linked : m_linkedPreviews)
        if (const PathPreview* other = linked.Get(); other && other != this && other->IsFlashing()) return true;
    return false;
}

void PathPreview::ShowDangerIcon(bool show) {
    // Acts only on a change, and leaves the icon entirely alone when m_ignoreEndCursor is set.
    if (m_ignoreEndCursor || show == m_isDangerIconShowing) return;
    m_isDangerIconShowing = show;
    if (engine::GameObject* icon = m_endCursorDangerIcon.Get()) icon->SetActive(show);
}

void PathPreview::SetIsAttackCursorType(bool attack) { m_isAttackCursor = attack; }

bool PathPreview::Draw(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                       const engine::Vector3* offset) {
    // Stored before the walk is checked, so GetEnd reports the new target even when Draw then
    // returns false.
    m_end = offset ? ContextControl::SnapToNavMesh(target + *offset) : target;
    CharacterMovementController* movement = character.GetMovementController();
    if (movement == nullptr) return false;
    CharacterMovementController::WalkPath path;
    movement->GetWalkPath(m_end, area, path);
    if (!path.m_isValid || path.m_simpleWalkPath.empty()) return false;
    // Remembered only once a valid walk exists, but ahead of the distance test, so a character
    // standing on its target still counts as this preview's character.
    m_character = &character;
    m_area = area;
    // Along the ship's floor, so a raise in ship space is a raise along the ship's up.
    const engine::Vector3 raise{0, c_raise, 0};
    if ((path.m_simpleWalkPath.back() + raise - movement->GetShipLocalPosition()).Magnitude() <= c_hideDistance)
        return false;

    // The area the walk ends in decides the danger; a walk without nodes falls back to the area
    // asked for, and with no area at all there is no danger.
    const NavMeshArea* lastArea = path.m_walkPathNodes.empty() ? area : path.m_walkPathNodes.back().m_navMeshArea.Get();
    m_inDanger = lastArea && lastArea->IsExternalToShip() &&
                 !CharacterCarriedItem::Carries(character, CarryableItem::CarryableItemCategory::SpaceSuit);
    if (engine::LineRenderer* line = m_line.Get()) {
        std::vector<engine::Vector3> points;
        points.reserve(path.m_simpleWalkPath.size());
        // The target first: the line's texture runs from the end of the walk back to the walker.
        for (auto it = path.m_simpleWalkPath.rbegin(); it != path.m_simpleWalkPath.rend(); ++it)
            points.push_back(PositionConverter::NavMeshToWorldPoint(*it + raise));
        const engine::Color& colour = m_inDanger || m_isAttackCursor ? m_colorDangerWalk : m_colorOKWalk;
        line->SetStartColor(colour);
        line->SetEndColor(colour);
        line->SetUseWorldSpace(true);
        line->SetPositions(points);
        line->SetEnabled(true);
    }
    ShowDangerIcon(m_inDanger);
    m_showingPath = true;
    return true;
}

bool PathPreview::SetPath(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                          const engine::Vector3&, const engine::Vector3* offset) {
    // With an offset, any flash refuses the preview whichever character it is for, and a flash
    // elsewhere in the group also hides this line.
    if (offset) {
        if (m_flashing) return false;
        if (AnyLinkedFlashing()) {
            SetShowingPath(false);
            return false;
        }
    } else {
        // Another character's preview ends a flash; the flashing character's own is refused.
        if (&character != m_character.Get())
            m_flashing = false;
        else if (m_flashing)
            return false;
        // Refuses without hiding, so a line already drawn here stays as it was.
        if (AnyLinkedFlashing()) return false;
    }
    m_follow = nullptr;
    if (Draw(character, target, area, offset)) return true;
    SetShowingPath(false);
    return false;
}

bool PathPreview::DoFlash(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                          const engine::Vector3&, engine::Transform* follow, bool following,
                          const engine::Vector3* offset) {
    m_flashing = false;
    if (!Draw(character, target, area, offset)) {
        SetShowingPath(false);
        return false;
    }
    // Set only after a successful Draw. A repeated order restarts the timer, so its path shows for
    // the full time again.
    m_flashing = true;
    m_flashTimer = 0.0f;
    m_follow = following ? follow : nullptr;
    return true;
}

void PathPreview::StopFlashing() {
    // An ordinary preview is left showing when there is no flash to stop.
    if (!m_flashing) return;
    m_flashing = false;
    SetShowingPath(false);
}

// Showing only sets the flag, as Draw is what enables the line; hiding does the full cleanup.
void PathPreview::SetShowingPath(bool showing) {
    m_showingPath = showing;
    if (!showing) m_flashing = false;
    if (engine::LineRenderer* line = m_line.Get(); line && !showing) line->SetEnabled(false);
    if (!showing) ShowDangerIcon(false);
}

void PathPreview::Update() {
    Scroll(static_cast<float>(engine::Time::DeltaTime()));
    if (!m_flashing) return;
    m_flashTimer += static_cast<float>(engine::Time::DeltaTime());
    if (m_flashTimer >= c_flashSeconds) {
        StopFlashing();
        return;
    }
    // The confirmation follows the walker's progress, and a moving target when asked to.
    CharacterAvatar* character = m_character.Get();
    // If the character is gone, the last drawn line stays until the timer above runs out.
    if (!character) return;
    // m_end already includes any offset, which is why Draw gets none below; passing it again would
    // shift the target every frame.
    engine::Vector3 target = m_end;
    if (const engine::Transform* follow = m_follow.Get())
        target = PositionConverter::WorldToNavMeshPoint(follow->GetPosition());
    m_flashing = false;
    const bool drawn = Draw(*character, target, m_area, nullptr);
    // The flash ends early when the walk is no longer valid or the walker has come within the hide
    // distance.
    m_flashing = drawn;
    if (!drawn) SetShowingPath(false);
}

engine::Vector2 PathPreview::GetScrollOffset() const {
    const engine::Material* material = m_instancedMaterial.Get();
    return material ? material->GetMainTextureOffset() : engine::Vector2{};
}
