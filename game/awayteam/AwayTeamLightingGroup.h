// The lighting of an away-team level's room: the room's renderers and lit objects take three
// colours from its configuration, pulsed along the configuration's curve and blended over a second
// into a new configuration (alarms, purges). Colours are written through one shared property
// block, and only in frames in which they changed. Characters inside read the rim colour.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/ship/rooms/RoomLightingColours.h"

namespace engine {
class Renderer;
}
class AwayTeamLightingObject;
class ModelPlacement;
class ShipRoomLightingConfiguration;

class AwayTeamLightingGroup : public engine::Component, public RoomLightingColours {
public:
    static constexpr const char* c_emissionProperty = "_EmissionColorPRD";
    static constexpr const char* c_shadowProperty = "_ShadowColorPRD";
    static constexpr const char* c_highlightProperty = "_HighlightColorPRD";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Blends to the configuration over a second and restarts its pulse.
    void SetLighting(const ShipRoomLightingConfiguration* config);
    const ShipRoomLightingConfiguration* GetLighting() const { return m_currentConfig; }
    engine::Color GetCurrentCharacterRim() const override { return m_currentCharacterRim; }
    engine::Color GetCurrentHighlight() const override { return m_currentHighlight; }
    engine::Color GetCurrentShadow() const override { return m_currentShadow; }
    engine::Color GetCurrentEmissive() const { return m_currentEmissive; }

    void AddObject(AwayTeamLightingObject* object);
    void AddRenderer(engine::Renderer* renderer);
    void Clear();
    bool ContainsRenderer(const engine::Renderer* renderer) const;
    bool ContainsExtraObject(const AwayTeamLightingObject* object) const;
    // An object joining in play takes the room's colours at once.
    void AddObjectRuntime(AwayTeamLightingObject* object);
    // Frames in which the colours changed and were written.
    int GetWriteCount() const { return m_writeCount; }

    std::vector<engine::Handle<AwayTeamLightingObject>> m_extraObjects;
    std::vector<engine::Handle<engine::Renderer>> m_renderers;
    // The room's tiles as level files place them: their renderers join m_renderers at start.
    std::vector<engine::Handle<ModelPlacement>> m_meshPlacements;
    const ShipRoomLightingConfiguration* m_defaultLighting = nullptr;
    engine::Color m_currentEmissive{0, 0, 0, 1};
    engine::Color m_currentHighlight{1, 1, 1, 1};
    engine::Color m_currentShadow{0, 0, 0, 1};
    engine::Color m_currentCharacterRim{1, 1, 1, 1};

private:
    void Step(float dt);
    void DropDestroyedObjects();

    engine::MaterialPropertyBlock m_materialPropertyBlock;
    float m_blendT = 1.0f;
    float m_t = 0.0f;
    const ShipRoomLightingConfiguration* m_currentConfig = nullptr;
    bool m_started = false;
    int m_writeCount = 0;
};
