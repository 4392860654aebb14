// The ship-upgrade screen's model of the campaign's ship at the hub's dock: the hub sets it up at
// each start and before a debriefing (the campaign's ship on the model, each slot's references
// collected with a flash manager of their own for the screen's previews), and the debriefing hides
// it for a destroyed ship or shows the new one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/campaign/base/BattleStationScreenHooks.h"

class ShipGraphics;
class ShipUpgradeData;
class ShipUpgradeSystemReference;

class ShipUpgradeScreenShip : public engine::Component, public BattleStationShipUpgradeScreenHook {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetUpInitial() override;
    void ResetShip() override;
    void HideShip() override;

    // The references of a slot (several places may show one slot).
    std::vector<ShipUpgradeSystemReference*> GetReferences(const std::string& slot) const;
    bool IsSetUp() const { return m_isSetUp; }

    engine::Handle<engine::GameObject> m_shipRoot;
    engine::Handle<ShipGraphics> m_shipGraphics;

private:
    static ShipUpgradeData* CampaignShip();

    std::map<std::string, std::vector<engine::Handle<ShipUpgradeSystemReference>>> m_allUpgradeReferences;
    bool m_isSetUp = false;
};
