// The radar display of the ship's surroundings. While the comms station is manned and not hacked,
// a ping wave spreads from the ship and lights a blip for each tracked object as it passes; the
// occupant's scanner skill lengthens range and detection and quickens the pings. A hostile blip
// raises the alert border; an indicator warns of enemies arriving within 30 s.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Vector3.h"

class ComparableAsset;
class InteractiveItemUser;
class ShipProximityScannerObject;
class ShipSystems;
class Station;
namespace engine {
class GameObject;
}

// One display blip; pooled by the scanner, which ticks the live ones.
class ShipProximityScannerBlip {
public:
    void Initialize();
    void SetAssociatedObject(ShipProximityScannerObject* object);
    void DoPulse(const engine::Vector3& localPosition, float visibleTime);
    void Tick(float dt);

    engine::Vector3 m_localPosition;
    float m_stalkHeight = 0.0f;
    bool m_visible = false;
    bool m_pulsing = false;
    bool m_stalkPointsDown = true;
    const std::string* m_spriteName = nullptr;
    // Where along the object's pulse gradient the colour is, 0 fresh to 1 faded.
    float m_gradientPosition = 0.0f;
    engine::Handle<ShipProximityScannerObject> m_associatedObject;
    float m_pulseVisibleTime = 0.0f;
    float m_pulseVisibleTimeMax = 0.0f;
};

class ShipProximityScanner : public engine::Component, public engine::SlotMember<ShipProximityScanner> {
public:
    struct ProximityScannerValues {
        void VisitFields(engine::FieldVisitor& v);
        float m_maxRadarRange = 100.0f;
        float m_detectionDistance = 100.0f;
        float m_pingDelay = 2.0f;
        float m_pingSpreadTime = 1.0f;
        float m_fadeDelay = 1.0f;
    };
    static constexpr float c_incomingWarningTime = 30.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void DoUpdate(float dt);

    void RegisterObject(ShipProximityScannerObject* object);
    void RemoveObject(ShipProximityScannerObject* object);
    void SetScannerEnabled(bool scannerEnabled, bool isHacked);
    void SetBorderActive(bool active);
    void UpdateBlips();

    bool IsScannerEnabled() const { return m_enabled; }
    bool IsBorderActive() const { return m_isBorderActive; }
    bool IsIncomingShown() const { return m_incomingShown; }
    float GetPingScale() const { return m_pingScale; }
    const std::vector<ShipProximityScannerObject*>& GetObjects() const { return m_objects; }
    ShipProximityScannerBlip* GetBlip(size_t i) const { return i < m_blips.size() ? m_blips[i].get() : nullptr; }
    size_t GetBlipCount() const { return m_blips.size(); }

    // The mission's scanner, else none.
    static ShipProximityScanner* Find();

    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::GameObject> m_inactiveHierarchy;
    engine::Handle<engine::GameObject> m_alertBorder;
    engine::Handle<engine::GameObject> m_pingTransform;
    engine::Handle<engine::GameObject> m_enemiesIncoming;
    ProximityScannerValues m_minSkillValues;
    ProximityScannerValues m_maxSkillValues;
    ComparableAsset* m_scannerSkill = nullptr;
    engine::Handle<Station> m_commsStation;
    engine::Handle<ShipSystems> m_shipSystems;
    float m_time = 0.0f;
    int m_state = 0;
    bool m_enabled = false;
    bool m_isBorderActive = false;
    // The display radius in display units (half the display disc's width).
    float m_radius = 1.0f;
    std::vector<std::unique_ptr<ShipProximityScannerBlip>> m_blips;
    std::vector<ShipProximityScannerObject*> m_objects;
    const InteractiveItemUser* m_lastOccupiedBy = nullptr;
    float m_lastSkill = 0.0f;

private:
    float SkillBoost();
    ProximityScannerValues Values(float b) const;
    engine::Vector3 ShipPosition() const;
    engine::Vector3 ToShipLocal(const engine::Vector3& world) const;
    void Show(const engine::Handle<engine::GameObject>& object, bool shown);
    void ShowIncoming(bool shown);

    std::vector<std::unique_ptr<ShipProximityScannerBlip>> m_pool;
    bool m_incomingShown = false;
    float m_pingScale = 0.0f;
};
