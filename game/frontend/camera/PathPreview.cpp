#include "game/frontend/camera/PathPreview.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(PathPreview);

void PathPreview::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_line", m_line); }

void PathPreview::Awake() { SetShowingPath(false); }

bool PathPreview::Draw(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                       const engine::Vector3* offset) {
    m_end = offset ? ContextControl::SnapToNavMesh(target + *offset) : target;
    CharacterMovementController* movement = character.GetMovementController();
    if (movement == nullptr) return false;
    CharacterMovementController::WalkPath path;
    movement->GetWalkPath(m_end, area, path);
    if (!path.m_isValid || path.m_simpleWalkPath.empty()) return false;
    if (engine::LineRenderer* line = m_line.Get()) {
        std::vector<engine::Vector3> points;
        points.reserve(path.m_simpleWalkPath.size());
        // A hair above the floor, so the line is not lost in it.
        for (const engine::Vector3& p : path.m_simpleWalkPath)
            points.push_back(PositionConverter::NavMeshToWorldPoint(p) + engine::Vector3{0, 0.05f, 0});
        line->SetUseWorldSpace(true);
        line->SetPositions(points);
        line->SetEnabled(true);
    }
    m_character = &character;
    m_area = area;
    m_showingPath = true;
    return true;
}

bool PathPreview::SetPath(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                          const engine::Vector3&, const engine::Vector3* offset) {
    m_flashing = false;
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
    m_flashing = true;
    m_flashTimer = 0.0f;
    m_follow = following ? follow : nullptr;
    return true;
}

void PathPreview::StopFlashing() {
    if (!m_flashing) return;
    m_flashing = false;
    SetShowingPath(false);
}

void PathPreview::SetShowingPath(bool showing) {
    m_showingPath = showing;
    if (!showing) m_flashing = false;
    if (engine::LineRenderer* line = m_line.Get(); line && !showing) line->SetEnabled(false);
}

void PathPreview::Update() {
    if (!m_flashing) return;
    m_flashTimer += static_cast<float>(engine::Time::DeltaTime());
    if (m_flashTimer >= c_flashSeconds) {
        StopFlashing();
        return;
    }
    // A flash that follows a moving target redraws to where it is now.
    CharacterAvatar* character = m_character.Get();
    if (const engine::Transform* follow = m_follow.Get(); follow && character) {
        m_flashing = false;
        const bool drawn =
            Draw(*character, PositionConverter::WorldToNavMeshPoint(follow->GetPosition()), m_area, nullptr);
        m_flashing = drawn;
        if (!drawn) SetShowingPath(false);
    }
}
