// The one panel at the lower edge of the mission screen: asked each frame by the control hub for a
// panel name and the crew member it concerns, it shows the panel object of that name (hiding the
// one before) and sets it up for that member. Asking again for the same costs nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class StationPanel;

namespace engine {
class GameObject;
}

class StationPanelSwitcher : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Nothing shows until the hub asks.
    void Awake() override;

    // An empty name asks for no panel.
    void SetCurrentStationPanel(std::string_view reference, CharacterAvatar* character);
    bool IsStationPanelShowing() const { return m_isStationPanelShowing; }
    engine::GameObject* GetCurrentStationPanel() const { return m_currentStationPanel.Get(); }
    // The name last asked for, shown or not (no panel object may carry it).
    const std::string& GetCurrentStationPanelName() const { return m_currentStationPanelName; }
    CharacterAvatar* GetCurrentCharacter() const { return m_forCharacterAvatar.Get(); }
    StationPanel* GetCurrentStationPanelScript() const;
    // A shown object without a panel component counts as expanded.
    bool IsStationPanelExpanded() const;
    // The shown panel when it is expanded, else none.
    StationPanel* GetExpandedStationPanel() const;
    // The first panel object of that name, shown or not.
    engine::GameObject* FindStationPanel(const std::string& name) const;

    // Found by object name.
    std::vector<engine::Handle<engine::GameObject>> m_allStationPanels;

private:
    engine::Handle<engine::GameObject> m_currentStationPanel;
    std::string m_currentStationPanelName;
    engine::Handle<CharacterAvatar> m_forCharacterAvatar;
    bool m_isStationPanelShowing = false;
    engine::Handle<StationPanel> m_currentStationPanelScript;
};
