// The tips of a mothership fight: while its shield modules stand, two tips about them take turns
// in the top bar; once the last module is gone, one about the second stage. They keep the same
// budgets as the general tips and are spread over four frames the same way. The tips sit with the
// mothership's area, so they are disabled each time the ship leaves it: the show time goes to the
// campaign save once, whatever the number of visits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/tips/TopBarMissionTip.h"

class ShipShieldRechargeMothership;

class TopBarMissionTipsMothership : public engine::Component {
public:
    using Tips = std::vector<std::unique_ptr<TopBarMissionTip>>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void CreateHint(TopBarMissionTip::Condition condition, const std::string& key);
    void CreateHintMultiControl(TopBarMissionTip::Condition condition, const std::string& key,
                                const std::string& controllerKey);
    const Tips& GetAllMissionTips() const { return m_allMissionTips; }
    TopBarMissionTip* FindTip(const std::string& key) const;

    engine::Handle<ShipShieldRechargeMothership> m_shield;

private:
    // Adds to the campaign save what each tip has shown since the last time.
    void StoreNewShownSeconds();

    Tips m_allMissionTips;
    std::vector<float> m_secondsStored;
    bool m_isDisabled = false;
    int32_t m_frameCtr = 0;
};
