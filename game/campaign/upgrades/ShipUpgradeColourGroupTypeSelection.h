// The upgrade screen's base-colour panel: a built-in colour group of the catalogue (stepped
// through with next and previous, wrapping) or the ship's three custom colours, with swatches of
// both. On screens narrower than 16:10 its built-in and custom tabs show side by side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine
class ShipUpgradeCustomColourPopup;
class ShipUpgradeScreenController;
class TwoStateButton;
class UISelectable;

class ShipUpgradeColourGroupTypeSelection : public engine::Component {
public:
    static constexpr float c_bothTabsBelowAspect = 1.6f;
    static constexpr const char* c_customHeading = "ColorCustom";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetUp(const std::string& slotReference);
    void RefreshView();
    void SelectGroups();
    void SelectCustom();
    void SelectNext();
    void SelectPrev();
    void ForceToSelection(int32_t index);
    // Custom colours at once (kept even when the popup closes unchanged), then the colour popup.
    void Customise();
    void OnColoursChange() { RefreshView(); }
    // The colour popup while it is up.
    ShipUpgradeCustomColourPopup* GetColourPopup() const { return m_colourPopup.Get(); }
    void ShowBothTabs();
    void ShowBuiltinColorsTab();
    void ShowCustomColorsTab();
    void UpdateTabVisibility();
    // The screen's aspect ratio (width / height) this frame; tabs follow a change above 0.01.
    void FollowAspectRatio(float aspect);
    int32_t GetCurrentSelectionIndex() const { return m_currentSelectionIndex; }

    engine::Handle<ShipUpgradeScreenController> m_shipUpgradeScreen;
    engine::Handle<TwoStateButton> m_groupSelectionButton;
    engine::Handle<TwoStateButton> m_customSelectionButton;
    engine::Handle<UISelectable> m_nextButton;
    engine::Handle<UISelectable> m_prevButton;
    engine::Handle<UISelectable> m_customiseButton;
    engine::Template* m_colourSelectPopup = nullptr;
    std::vector<engine::Handle<engine::Sprite>> m_groupColours;
    std::vector<engine::Handle<engine::Sprite>> m_customColours;
    engine::Handle<TwoStateButton> m_builtinColorsTabButton;
    engine::Handle<TwoStateButton> m_customColorsTabButton;
    engine::Handle<engine::GameObject> m_builtinColorsTab;
    engine::Handle<engine::GameObject> m_customColorsTab;

private:
    void Store(const std::string& heading, const std::string& value);
    float Aspect() const;

    int32_t m_currentSelectionIndex = 0;
    std::string m_currentSlotReference = "BaseTexture";
    bool m_isBuiltinTabActive = false;
    float m_lastAspectRatio = 0.0f;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
    engine::Handle<ShipUpgradeCustomColourPopup> m_colourPopup;
};
