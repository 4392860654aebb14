// The sources of the home base's navigation badges: each answers, from the campaign save, whether
// its area wants attention (Major), has news (Minor) or neither.
#pragma once

#include "engine/core/Component.h"

class BattlestationAlertDisplay : public engine::Component {
public:
    enum class AlertType { None = 0, Major = 1, Minor = 2 };
    virtual AlertType GetAlertType() const = 0;
};

class BattlestationAlertNone : public BattlestationAlertDisplay {
public:
    AlertType GetAlertType() const override { return AlertType::None; }
};

// Minor while crew-gear categories were unlocked and not yet looked at.
class BattlestationCrewGearAlertDisplay : public BattlestationAlertDisplay {
public:
    AlertType GetAlertType() const override;
};

// Minor while ship-upgrade categories were unlocked and not yet looked at.
class BattlestationShipUpgradesAlertDisplay : public BattlestationAlertDisplay {
public:
    AlertType GetAlertType() const override;
};

// Major while the crew is not the size the game mode asks for, or a rescued member waits to be seen.
class BattlestationRecruitAlertDisplay : public BattlestationAlertDisplay {
public:
    AlertType GetAlertType() const override;
};

// Minor while a member could take a secondary role and has none yet.
class BattlestationCrewTrainingAlertDisplay : public BattlestationAlertDisplay {
public:
    AlertType GetAlertType() const override;
};
