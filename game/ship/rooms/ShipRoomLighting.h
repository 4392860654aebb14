// A room's lighting: each frame it picks the configuration the room's situation calls for
// (reactor trouble, an alert, low air or a breach, stealth), blends the room's colours to each
// newly picked one over half a second, oldest first, and then pulses them. The colours go into
// the room's mesh materials; characters and items in the room read them through
// RoomLightingColours. The room's geometry placed from models is lit through its highlight and
// shadow colours only, each renderer keeping its own block (its tint): the emission is meant for
// emissive strips, and added over a whole untextured wall it would wash the room out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/ship/rooms/RoomLightingColours.h"
#include "game/ship/systems/CachedInterface.h"

namespace engine {
class Renderer;
}
class FlashManager;
class IPlayerShipFlight;
class ModelPlacement;
class ShipReactor;
class ShipRoomArea;
class ShipRoomAtmosphere;
class ShipRoomLightingConfiguration;

class ShipRoomLighting : public engine::Component, public RoomLightingColours {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    engine::Color GetCurrentCharacterRim() const override { return m_currentCharacterRim; }
    engine::Color GetCurrentHighlight() const override { return m_currentHighlight; }
    engine::Color GetCurrentShadow() const override { return m_currentShadow; }
    engine::Color GetCurrentEmission() const { return m_currentEmission; }

    // Queues the configuration unless it is shown now or already the last one waiting.
    void SetLightingConfig(const ShipRoomLightingConfiguration* config);
    // What the room's situation calls for this frame.
    const ShipRoomLightingConfiguration* ChooseLightingConfig() const;
    const ShipRoomLightingConfiguration* GetCurrentLightingConfig() const { return m_currentLighting; }
    const std::vector<const ShipRoomLightingConfiguration*>& GetTransitions() const { return m_transitions; }
    // The pulse position: a triangle wave 0 -> pulseRate -> 0 over 2 x pulseRate, through the curve.
    float GetLerpTime() const;

    static constexpr float s_transitionRate = 0.5f;
    static constexpr const char* s_interiorLightingMaterial = "PlayerShip01 (Instance)";

    std::vector<engine::Handle<engine::Renderer>> m_meshes;
    // The room's floors and walls: every renderer of their placed copies.
    std::vector<engine::Handle<ModelPlacement>> m_meshPlacements;
    const ShipRoomLightingConfiguration* m_defaultLighting = nullptr;
    engine::Handle<ShipRoomAtmosphere> m_shipRoomAtmosphere;
    engine::Handle<ShipReactor> m_reactor;
    engine::Handle<ShipRoomArea> m_relatedRoom;
    // Any component answering IPlayerShipFlight; without one the ship is never stealthed.
    engine::Handle<engine::Component> m_motionController;
    CachedInterface<const IPlayerShipFlight> m_flightCast;  // asked by every room every frame
    const ShipRoomLightingConfiguration* m_standardAlert = nullptr;
    const ShipRoomLightingConfiguration* m_lowOxygenAlert = nullptr;
    const ShipRoomLightingConfiguration* m_lowOxygenFatalAlert = nullptr;
    const ShipRoomLightingConfiguration* m_subCriticalWithLowOxygenAlert = nullptr;
    const ShipRoomLightingConfiguration* m_subCriticalAlert = nullptr;
    const ShipRoomLightingConfiguration* m_criticalAlert = nullptr;
    const ShipRoomLightingConfiguration* m_stealthLighting = nullptr;
    std::vector<engine::Handle<FlashManager>> m_flashableObjects;
    bool m_isAwayTeamRoom = false;

    std::vector<engine::Handle<engine::Renderer>> m_meshesWithoutFlashableObjects;
    const ShipRoomLightingConfiguration* m_currentLighting = nullptr;
    std::vector<const ShipRoomLightingConfiguration*> m_transitions;
    engine::Color m_currentEmission{0, 0, 0, 1};
    engine::Color m_currentCharacterRim{1, 1, 1, 1};
    engine::Color m_currentHighlight{1, 1, 1, 1};
    engine::Color m_currentShadow{0, 0, 0, 1};
    engine::MaterialPropertyBlock m_materialPropertyBlock;
    float m_t = 0.0f;
    bool m_isSetUp = false;

private:
    void SetUp();
    // One frame of the steady step; may start a blend.
    void SteadyFrame();
    void BlendFrame();
    void WriteColours(bool emission, bool highlight, bool shadow);
    // Refills and answers m_flashedRenderers: the flashing objects' renderers as they are now.
    const std::vector<engine::Renderer*>& FlashedRenderers();
    // Rebuilt on every use (renderers come and go); kept only so its storage is reused.
    std::vector<engine::Renderer*> m_flashedRenderers;

    std::vector<engine::Handle<engine::Renderer>> m_placedMeshes;
    bool m_blending = false;
    float m_blendTime = 0.0f;
    float m_blendLerpTime = 0.0f;
    engine::Color m_startEmission, m_startRim, m_startHighlight, m_startShadow;
    // The last steady frame waits for the next one, which first advances the pulse clock.
    bool m_steadyWaiting = false;
};
