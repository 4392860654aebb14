/*
 * Connects the colour pickers to the three colour settings of one ship slot. Awake subscribes to
 * the pickers and hides the station navigation; SetUp then chooses the camera and slot, loads the
 * stored colours into the pickers and opens the way for writes. From then on a picker change runs
 * through SetColor, which stores it, reads the colours back and tells the listeners. OnDestroy
 * undoes the subscriptions and the hiding.
 */
#include "game/campaign/upgrades/ShipUpgradeCustomColourPopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/upgrades/ShipUpgradeCameraReference.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipUpgradeData.h"

VX_REGISTER_COMPONENT(ShipUpgradeCustomColourPopup);

namespace {
ShipUpgradeData* Ship() {
    SaveData* save = campaign_context::CurrentSave();
    return save ? &save->GetShipUpgradeData() : nullptr;
}
}  // namespace

void ShipUpgradeCustomColourPopup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_colorPicker", m_colorPicker);
    engine::Field(v, "m_cameraReference", m_cameraReference);
}

void ShipUpgradeCustomColourPopup::Awake() {
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) navigation->SetHidden(true);
    // Pickers come singly or in threes.
    const size_t pickers = m_colorPicker.size() >= 3 ? 3 : std::min<size_t>(m_colorPicker.size(), 1);
    for (size_t i = 0; i < pickers; ++i)
        if (CustomLiveryColorPicker* picker = m_colorPicker[i].Get())
            m_subscriptions.emplace_back(m_colorPicker[i], picker->OnColorChange.Subscribe([this, i](engine::Color c) {
                SetColor(static_cast<int32_t>(i), c);
            }));
}

void ShipUpgradeCustomColourPopup::OnDestroy() {
    for (auto& [picker, id] : m_subscriptions)
        if (CustomLiveryColorPicker* p = picker.Get()) p->OnColorChange.Unsubscribe(id);
    m_subscriptions.clear();
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) navigation->SetHidden(false);
    // The slot's own camera belongs to the upgrade screen and stays on.
    if (ShipUpgradeCameraReference* camera = m_camera.Get(); camera && !m_useCameraSlot)
        camera->GetGameObject().SetActive(false);
}

void ShipUpgradeCustomColourPopup::SetUp(
    const std::string& slotReference,
    const std::map<std::string, engine::Handle<ShipUpgradeCameraReference>>& allUpgradeCameras,
    bool useSlotReferenceForCamera) {
    m_useCameraSlot = useSlotReferenceForCamera;
    const auto found = allUpgradeCameras.find(useSlotReferenceForCamera ? slotReference : m_cameraReference);
    // An unknown camera name leaves the handle empty, and the popup works without a camera.
    m_camera = found != allUpgradeCameras.end() ? found->second : engine::Handle<ShipUpgradeCameraReference>();
    if (ShipUpgradeCameraReference* camera = m_camera.Get()) camera->GetGameObject().SetActive(true);
    m_currentSlotReference = slotReference;
    // Needs the slot reference set above, and must run before the pickers are filled, since they
    // take their values from m_currentColors.
    RefreshView();
    // The pickers report while they are set, before the popup counts as set up: nothing is written.
    if (!m_colorPicker.empty())
        if (CustomLiveryColorPicker* picker = m_colorPicker[0].Get()) picker->FromColor(m_currentColors[0]);
    if (m_colorPicker.size() >= 3)
        for (size_t i = 1; i < 3; ++i)
            if (CustomLiveryColorPicker* picker = m_colorPicker[i].Get()) picker->FromColor(m_currentColors[i]);
    // Set last: until then SetColor returns at once, which is what drops the pickers' reports.
    m_initialized = true;
}

void ShipUpgradeCustomColourPopup::SetColor(int32_t index, const engine::Color& colour) {
    // Only indices 0 to 2 have a heading; index 1, for example, is stored as "Color2".
    if (!m_initialized || index < 0 || index > 2) return;
    ShipUpgradeData* ship = Ship();
    if (!ship) return;
    ship->SetExtraInfo(m_currentSlotReference, "Color" + std::to_string(index + 1),
                       ShipUpgradeData::ColourToText(colour));
    // Read back before the event, so listeners that ask for the current colour get the stored one.
    RefreshView();
    OnColoursChanged.Invoke();
}

void ShipUpgradeCustomColourPopup::RefreshView() {
    const ShipUpgradeData* ship = Ship();
    // Without a ship the earlier colours stay, which are white at first.
    if (!ship) return;
    for (int32_t i = 0; i < 3; ++i)
        m_currentColors[i] = ship->GetColour(m_currentSlotReference, "Color" + std::to_string(i + 1));
}
