// The panel that brings an away team back aboard. It shows for a member in the level's return
// room (and in away mode when nothing else applies); a return that would leave members behind, or
// comes before the objectives are done, is asked about first behind a pause.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"
#include "game/frame/core/GameSpeedTimeManager.h"

namespace engine {
class GameObject;
}
class UISelectable;

class StationPanelAwayTeamReturnToShip : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsExpanded() const override { return true; }

    void ReturnToShip();
    // The look for the team's state: normal, objectives complete, or abandon.
    void RefreshMode();
    bool IsPausing() const { return m_pausing; }

    std::vector<engine::Handle<UISelectable>> m_returnToShipButton;
    engine::Handle<UISelectable> m_returnToShipAbandonButton;
    engine::Handle<engine::GameObject> m_normalMode;
    engine::Handle<engine::GameObject> m_objectivesCompleteMode;
    engine::Handle<engine::GameObject> m_abandonMode;

private:
    void Resume();

    std::shared_ptr<GameSpeedTimeManager::TimeModifier> m_pause =
        std::make_shared<GameSpeedTimeManager::TimeModifier>(0.0f, true);
    bool m_pausing = false;
};
