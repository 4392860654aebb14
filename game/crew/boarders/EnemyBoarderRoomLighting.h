// Lights a boarder's materials like the room it stands in (the outside colours off the ship).
// Colours are written only when they change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine
class CharacterMovementController;

class EnemyBoarderRoomLighting : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override { UpdateList::RegisterLateUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterLateUpdate(this); }
    void Tick() override;

    // How many colour writes the last tick made (for the frame's cost).
    int GetWritesLastTick() const { return m_writesLastTick; }

    engine::Handle<CharacterMovementController> m_movementController;
    // Where the lit renderers are found when none are named: a placed model's are made at run
    // time, so content cannot name them.
    engine::Handle<engine::GameObject> m_graphics;
    engine::Handle<engine::Renderer> m_skinnedMeshRenderer;
    std::vector<engine::Handle<engine::Renderer>> m_otherMeshRenderers;
    engine::Color m_outsideRimColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_outsideHighlightColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color m_outsideShadowColor{0.0f, 0.2f, 0.2f, 1.0f};
    // Owned by their renderers (instanced at creation), destroyed with them.
    engine::Handle<engine::Material> m_instancedMainMaterial;
    std::vector<engine::Handle<engine::Material>> m_otherInstancedMaterials;
    engine::Color m_previousColorRim{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_previousColorHighlight{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_previousColorShadow{0.0f, 0.0f, 0.0f, 0.0f};

private:
    void Write(const char* property, const engine::Color& color, engine::Color& previous);
    int m_writesLastTick = 0;
};
