// One switch of an away station's panel: the switch's label, a button that flips it, lit while
// the switch is on, and the switch's on or off text. A timed switch cannot be pressed while on.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class AwayTeamStationButton;
class TextSetter;
class TwoStateButton;

class StationPanelAwayTeamStationButtonDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override { Refresh(); }

    // The switch this display stands for; none leaves the button dead and blank.
    void Setup(AwayTeamStationButton* buttonTrigger);
    void DoToggle();
    void Refresh();
    AwayTeamStationButton* GetButtonTrigger() const { return m_buttonTrigger.Get(); }

    engine::Handle<TwoStateButton> m_button;
    engine::Handle<TextSetter> m_triggerLabel;

private:
    engine::Handle<AwayTeamStationButton> m_buttonTrigger;
    engine::SubscriptionId m_clickSubscription = 0;
    ProcessedStringPtr m_shownText;  // the button's text is set again only when it changes
    ProcessedStringPtr m_blank = ProcessedString::Make(u"");
};
