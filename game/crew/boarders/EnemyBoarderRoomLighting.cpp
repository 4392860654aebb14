/*
 * Awake collects one material from each renderer, and each Tick chooses three colours and passes
 * them to Write. Write compares a colour with the last one sent, so steady light costs no material
 * calls. Only materials collected in Awake are lit: a renderer added to the lists later is not
 * picked up.
 */
#include "game/crew/boarders/EnemyBoarderRoomLighting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/content/ModelPlacement.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(EnemyBoarderRoomLighting);

namespace {
// An exact comparison, so even the smallest step of a fading light counts as a change.
bool Differs(const engine::Color& a, const engine::Color& b) {
    return a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
}
}  // namespace

void EnemyBoarderRoomLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_graphics", m_graphics);
    engine::Field(v, "m_skinnedMeshRenderer", m_skinnedMeshRenderer);
    engine::Field(v, "m_otherMeshRenderers", m_otherMeshRenderers);
    engine::Field(v, "m_outsideRimColor", m_outsideRimColor);
    engine::Field(v, "m_outsideHighlightColor", m_outsideHighlightColor);
    engine::Field(v, "m_outsideShadowColor", m_outsideShadowColor);
}

void EnemyBoarderRoomLighting::Awake() {
    if (engine::GameObject* graphics = m_graphics.Get(); graphics && !m_skinnedMeshRenderer) {
        // The model goes in now if its placer has not woken yet; placing is done once either way.
        if (ModelPlacement* placement = graphics->GetComponent<ModelPlacement>()) placement->Place();
        std::vector<engine::Renderer*> renderers;
        graphics->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* r : renderers) {
            // The first renderer found becomes the body and the rest are appended to the others:
            // three found give one body and two others.
            if (!m_skinnedMeshRenderer)
                m_skinnedMeshRenderer = r;
            else
                m_otherMeshRenderers.emplace_back(r);
        }
    }
    // GetMaterial gives the renderer's own instance, so tinting this boarder leaves others that
    // share the material alone.
    if (engine::Renderer* body = m_skinnedMeshRenderer.Get()) m_instancedMainMaterial = body->GetMaterial();
    for (const auto& handle : m_otherMeshRenderers)
        if (engine::Renderer* r = handle.Get())
            if (engine::Material* m = r->GetMaterial()) m_otherInstancedMaterials.emplace_back(m);
}

void EnemyBoarderRoomLighting::Write(const char* property, const engine::Color& color, engine::Color& previous) {
    if (!Differs(color, previous)) return;
    previous = color;
    // Counted per property and not per material: a new rim colour on two materials is one write.
    ++m_writesLastTick;
    if (engine::Material* main = m_instancedMainMaterial.Get()) main->SetColor(property, color);
    for (const auto& handle : m_otherInstancedMaterials)
        if (engine::Material* m = handle.Get()) m->SetColor(property, color);
}

void EnemyBoarderRoomLighting::Tick() {
    m_writesLastTick = 0;
    // The outside colours are the starting point and a room replaces all three together; having no
    // movement controller counts as being outside.
    engine::Color rim = m_outsideRimColor;
    engine::Color highlight = m_outsideHighlightColor;
    engine::Color shadow = m_outsideShadowColor;
    const CharacterMovementController* movement = m_movementController.Get();
    if (const ShipRoomArea* room = movement ? movement->GetRoomArea() : nullptr) {
        rim = room->GetEmissiveLighting();
        highlight = room->GetHighlightLighting();
        shadow = room->GetShadowLighting();
    }
    Write("_RimColor", rim, m_previousColorRim);
    Write("_HighlightColor", highlight, m_previousColorHighlight);
    Write("_ShadowColor", shadow, m_previousColorShadow);
}
