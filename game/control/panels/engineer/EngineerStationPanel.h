// The engineer station's panel: the boost and overdrive skills of the reactor, the self-destruct
// (held down, never while the ship is on the ground or leaving or reaching it), the reactor's
// efficiency and, as child rows, the allocator that moves power units between systems.
#pragma once

#include <memory>
#include <vector>

#include "game/control/panels/StationPanel.h"
#include "game/control/panels/StationPanelSwipe.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class CrewSkillAbilityBool;
class EngineerStation;
class HoldDownProgressButton;
class LockableSkillRechargeButton;
class ShipReactor;
class ShipReactorPowerUnit;
class TextSetter;
class ValueToTextColour;

class EngineerStationPanel : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;

    void DoSelfDestruct();
    void SetSelfDestructEnabled();
    EngineerStation* GetEngineerStation() const;
    ShipReactor* GetReactor() const;

    // Active units over the units that are not boost units, as a whole percentage (ties to even);
    // 0 for a reactor without any non-boost unit.
    static int ReactorEfficiencyPercent(const std::vector<std::unique_ptr<ShipReactorPowerUnit>>& units);

    engine::Handle<LockableSkillRechargeButton> m_boostButton;
    engine::Handle<LockableSkillRechargeButton> m_overdriveButton;
    const CrewSkillAbilityBool* m_boost = nullptr;
    const CrewSkillAbilityBool* m_boost2 = nullptr;
    const CrewSkillAbilityBool* m_boost3 = nullptr;
    const CrewSkillAbilityBool* m_overdrive = nullptr;
    engine::Handle<HoldDownProgressButton> m_selfDestructButton;
    engine::Handle<TextSetter> m_reactorEfficiencyText;
    engine::Handle<ValueToTextColour> m_reactorEfficiencyColor;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_percentValue{"{0}%", false};
    StationPanelSwipe m_swipe;

private:
    bool HasSkill(const CrewSkillAbilityBool* skill) const;
    engine::SubscriptionId m_selfDestructSubscription{};
    bool m_subscribed = false;
};
