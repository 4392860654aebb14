// A walk-path preview drawn as a line a hair above the floor: the character's path to the target
// while it can walk there, or flashed for a moment as an order's confirmation (following a moving
// target while asked to). Driven by the mission hub; hidden until asked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/control/services/MissionPathPreview.h"

namespace engine {
class LineRenderer;
}

class PathPreview : public engine::Component, public MissionPathPreview {
public:
    // A confirmed order's path shows for this long, then hides.
    static constexpr float c_flashSeconds = 1.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    bool SetPath(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                 const engine::Vector3& cursor, const engine::Vector3* offset = nullptr) override;
    bool DoFlash(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                 const engine::Vector3& cursor, engine::Transform* follow, bool following,
                 const engine::Vector3* offset = nullptr) override;
    void StopFlashing() override;
    void SetIsAttackCursorType(bool attack) override { m_isAttackCursor = attack; }
    bool IsAttackCursorType() const { return m_isAttackCursor; }

    void SetShowingPath(bool showing) override;
    bool IsShowingPath() const override { return m_showingPath; }
    bool IsFlashing() const override { return m_flashing; }
    void SetShowCursor(bool show) override { m_showCursor = show; }
    bool IsShowCursor() const override { return m_showCursor; }
    void SetIsMulti(bool multi) override { m_isMulti = multi; }
    bool IsMulti() const override { return m_isMulti; }
    // The ship-local point the path ends at (the target with its offset snapped onto the mesh).
    const engine::Vector3& GetEnd() const { return m_end; }

    engine::Handle<engine::LineRenderer> m_line;
    bool m_showingPath = false;
    bool m_showCursor = true;
    bool m_isMulti = false;

private:
    // Draws the walk when it is valid; answers whether it is.
    bool Draw(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
              const engine::Vector3* offset);

    engine::Handle<CharacterAvatar> m_character;
    engine::Handle<engine::Transform> m_follow;
    NavMeshArea* m_area = nullptr;
    engine::Vector3 m_end;
    bool m_flashing = false;
    bool m_isAttackCursor = false;
    float m_flashTimer = 0.0f;
};
