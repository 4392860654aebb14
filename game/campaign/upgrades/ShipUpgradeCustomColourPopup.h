// The upgrade screen's colour popup: one picker for a text slot's text colour ("Color1"), or three
// for the base texture's custom colours ("Color1".."Color3"), each written as "#RRGGBB" into the
// campaign's ship as it changes. The ship is the only store: the popup reads its colours back
// after every change. Setting the popup up writes nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class CustomLiveryColorPicker;
class ShipUpgradeCameraReference;

class ShipUpgradeCustomColourPopup : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetUp(const std::string& slotReference,
               const std::map<std::string, engine::Handle<ShipUpgradeCameraReference>>& allUpgradeCameras,
               bool useSlotReferenceForCamera);
    void SetColor(int32_t index, const engine::Color& colour);
    void RefreshView();
    const engine::Color& GetCurrentColor(int32_t index) const { return m_currentColors[std::clamp(index, 0, 2)]; }
    bool IsInitialized() const { return m_initialized; }
    ShipUpgradeCameraReference* GetCamera() const { return m_camera.Get(); }

    engine::Event<> OnColoursChanged;

    std::vector<engine::Handle<CustomLiveryColorPicker>> m_colorPicker;
    std::string m_cameraReference = "CustomLiveryColours";

private:
    bool m_initialized = false;
    std::string m_currentSlotReference;
    engine::Color m_currentColors[3] = {engine::Color::White, engine::Color::White, engine::Color::White};
    engine::Handle<ShipUpgradeCameraReference> m_camera;
    bool m_useCameraSlot = false;
    std::vector<std::pair<engine::Handle<CustomLiveryColorPicker>, engine::SubscriptionId>> m_subscriptions;
};
