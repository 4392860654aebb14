/*
 * Collects an object's colours in its own property block and merges that block into its renderers
 * after each change. The room's colours arrive through SetColors, while emissive and flash can
 * also be set on their own. Public setters other than Reset run SetUp first, so they work even
 * before Awake. The block keeps earlier values, so each merge carries the flash along with the
 * room's colours.
 */
#include "game/awayteam/AwayTeamLightingObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(AwayTeamLightingObject);

void AwayTeamLightingObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderers", m_renderers);
    engine::Field(v, "m_setEmissiveFromRoom", m_setEmissiveFromRoom);
    engine::Field(v, "m_useEmissiveColorNonRoomStart", m_useEmissiveColorNonRoomStart);
    engine::Field(v, "m_emissiveColorNonRoomStart", m_emissiveColorNonRoomStart);
}

void AwayTeamLightingObject::Awake() { SetUp(); }

// Level files place meshes as models, whose renderers exist only once placed: without named
// renderers the object drives those of the models placed on it.
void AwayTeamLightingObject::SetUp() {
    if (m_setUp) return;
    // Set before the work, so the models are placed once however many callers come through here.
    m_setUp = true;
    if (m_renderers.empty()) {
        std::vector<ModelPlacement*> placements;
        GetGameObject().GetComponents(placements);
        std::vector<engine::Renderer*> renderers;
        for (ModelPlacement* p : placements)
            if (engine::GameObject* copy = p->Place()) copy->GetComponentsInChildren(renderers, true);
        for (engine::Renderer* r : renderers) m_renderers.emplace_back(r);
    }
    // A start colour counts only for objects that do not follow the room's emissive.
    if (!m_setEmissiveFromRoom && m_useEmissiveColorNonRoomStart) {
        m_emissiveColor = m_emissiveColorNonRoomStart;
        m_propertyBlock.SetColor(c_emissionProperty, m_emissiveColor);
    }
    Apply();
}

void AwayTeamLightingObject::SetColors(const engine::Color& emissive, const engine::Color& highlight,
                                       const engine::Color& shadow) {
    SetUp();
    if (m_setEmissiveFromRoom) {
        m_emissiveColor = emissive;
        m_propertyBlock.SetColor(c_emissionProperty, emissive);
    }
    m_propertyBlock.SetColor(c_highlightProperty, highlight);
    m_propertyBlock.SetColor(c_shadowProperty, shadow);
    Apply();
}

// On an object that follows the room, this lasts only until the next SetColors.
void AwayTeamLightingObject::SetEmissiveColor(const engine::Color& colour) {
    SetUp();
    m_emissiveColor = colour;
    m_propertyBlock.SetColor(c_emissionProperty, colour);
    Apply();
}

void AwayTeamLightingObject::ResetEmissiveColor() {
    SetUp();
    // There is no start colour to return to in these cases, so the present emissive stays.
    if (m_setEmissiveFromRoom || !m_useEmissiveColorNonRoomStart) return;
    SetEmissiveColor(m_emissiveColorNonRoomStart);
}

void AwayTeamLightingObject::SetFlashColor(const engine::Color& colour) {
    SetUp();
    m_propertyBlock.SetColor(c_flashProperty, colour);
    Apply();
}

// New renderers take the colours gathered so far; the old ones keep what was last merged into
// them.
void AwayTeamLightingObject::Reset(const std::vector<engine::Renderer*>& renderers) {
    m_renderers.clear();
    for (engine::Renderer* r : renderers) m_renderers.emplace_back(r);
    Apply();
}

void AwayTeamLightingObject::Apply() {
    // Before a first colour is set there is nothing to merge, as in SetUp without a start colour.
    if (m_propertyBlock.IsEmpty()) return;
    for (const auto& h : m_renderers)
        if (engine::Renderer* r = h.Get()) r->MergePropertyBlock(m_propertyBlock);
}
