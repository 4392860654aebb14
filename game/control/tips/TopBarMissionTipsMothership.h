// The tips of a mothership fight: while its shield modules stand, two tips about them take turns
// in the top bar; once the last module is gone, one about the second stage. They keep the same
// budgets as the general tips and are spread over four frames the same way.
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

    engine::Handle<ShipShieldRechargeMothership> m_shield;

private:
    Tips m_allMissionTips;
    bool m_isDisabled = false;
    int32_t m_frameCtr = 0;
};
