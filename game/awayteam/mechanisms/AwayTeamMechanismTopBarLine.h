// What the commander's speech and the hint share: a top-bar line built once, shown on an on
// signal (once per level when once-only), withdrawn by an off when asked and whenever the level
// object is switched off.
#pragma once

#include <memory>
#include <string>

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class TopBarRequest;

class AwayTeamMechanismTopBarLine : public AwayTeamMechanism {
public:
    void Start() override;
    void OnDisable() override { Withdraw(); }
    void DoSwitchOn() override;
    void DoSwitchOff() override;
    bool IsShowing() const { return m_isShowing; }
    bool HasShown() const { return m_hasShown; }
    const std::shared_ptr<TopBarRequest>& GetRequest() const { return m_request; }

    std::string m_namedTextReference;

protected:
    virtual std::shared_ptr<TopBarRequest> Build() const = 0;
    virtual bool IsOnceOnly() const = 0;
    virtual bool TurnsOffWhenSwitchedOff() const = 0;
    virtual void OnShown() {}
    void Withdraw();

private:
    std::shared_ptr<TopBarRequest> m_request;
    bool m_isShowing = false;
    bool m_hasShown = false;
};
