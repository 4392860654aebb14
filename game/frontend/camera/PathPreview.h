// A walk-path preview drawn as a line a hair above the floor: the character's path to the target
// while it can walk there, or flashed for a moment as an order's confirmation (following a moving
// target while asked to, and tracking the walker's progress). A walk that ends outside the hull
// without a space suit, or an attack order, takes the danger colours; only the walk outside shows
// the danger icon. A character standing on its target shows nothing. While this preview or one
// of its group flashes, new previews for the same character are refused. While it previews (not
// while it flashes) its line's texture scrolls toward the target, a tile every `m_tileTime`
// seconds. Driven by the mission hub; hidden until asked.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/control/services/MissionPathPreview.h"

namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

class PathPreview : public engine::Component, public MissionPathPreview {
public:
    // A confirmed order's path shows for this long, then hides.
    static constexpr float c_flashSeconds = 1.2f;
    // Points are drawn this far above the floor; a target nearer the character than the hide
    // distance (with the raise, about 0.173 along the floor) hides the preview.
    static constexpr float c_raise = 0.1f;
    static constexpr float c_hideDistance = 0.2f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    bool SetPath(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                 const engine::Vector3& cursor, const engine::Vector3* offset = nullptr) override;
    bool DoFlash(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
                 const engine::Vector3& cursor, engine::Transform* follow, bool following,
                 const engine::Vector3* offset = nullptr) override;
    void StopFlashing() override;
    void SetIsAttackCursorType(bool attack) override;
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
    bool IsInDanger() const { return m_inDanger; }
    bool IsDangerIconShowing() const { return m_isDangerIconShowing; }
    void ShowDangerIcon(bool show);
    // One frame of the line's scroll.
    void Scroll(float seconds);
    engine::Vector2 GetScrollOffset() const;

    engine::Handle<engine::LineRenderer> m_line;
    engine::Color m_colorOKWalk{0.3f, 1.0f, 0.5f, 1.0f};
    engine::Color m_colorDangerWalk{1.0f, 0.25f, 0.2f, 1.0f};
    engine::Handle<engine::GameObject> m_endCursorDangerIcon;
    bool m_ignoreEndCursor = false;
    // The other previews of a group: while any of them flashes, this one takes no new preview.
    std::vector<engine::Handle<PathPreview>> m_linkedPreviews;
    bool m_showingPath = false;
    bool m_showCursor = true;
    bool m_isMulti = false;
    // Seconds for the line's texture to move by one tile.
    float m_tileTime = 0.5f;

private:
    // Draws the walk when it is valid; answers whether it is.
    bool Draw(CharacterAvatar& character, const engine::Vector3& target, NavMeshArea* area,
              const engine::Vector3* offset);
    bool AnyLinkedFlashing() const;

    engine::Handle<CharacterAvatar> m_character;
    engine::Handle<engine::Transform> m_follow;
    NavMeshArea* m_area = nullptr;
    engine::Vector3 m_end;
    bool m_flashing = false;
    bool m_isAttackCursor = false;
    bool m_inDanger = false;
    // True at creation so that the first hide takes effect.
    bool m_isDangerIconShowing = true;
    float m_flashTimer = 0.0f;
    float m_offsetTime = 0.0f;
    engine::Handle<engine::Material> m_instancedMaterial;
};
