// The home base's difficulty screen: the campaign's tagging mode, difficulty, crew size, slow time
// and, once revealed, cheat mode, each a row of option buttons with the chosen option's
// description. Options go into the save at once; confirm writes the save, refreshes the ship's
// photos and returns to the mess hall. Cutting the crew back to the classic size when the extra
// role is hired asks which member leaves; that member waits among the rescued.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveData.h"

namespace engine {
class Template;
}
class CheatSequenceListenerFilter;
class TextSetter;
class TwoStateButton;
class UIScreen;
class UISelectable;

class DifficultySettingsScreen : public engine::Component {
public:
    static constexpr const char* c_crewSizeMission = "C01_M02";
    static constexpr const char* c_revealAudioEvent = "CHICKEN";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void Refresh();
    void SetCrewSize(SaveData::CrewSize size);
    void ResetToDefaults();
    void Confirm();
    bool AreCheatsEnabled() const { return m_cheatsEnabled; }

    engine::Handle<TextSetter> m_taggingDescription;
    engine::Handle<TextSetter> m_difficutlyDescription;
    engine::Handle<TextSetter> m_crewSizeDescription;
    engine::Handle<TextSetter> m_slowTimeDescription;
    engine::Handle<TextSetter> m_cheatsDescription;
    engine::Handle<TwoStateButton> m_taggingDefault;
    engine::Handle<TwoStateButton> m_taggingSemiAutomatic;
    engine::Handle<TwoStateButton> m_taggingAutomatic;
    engine::Handle<TwoStateButton> m_difficultyChallenging;
    engine::Handle<TwoStateButton> m_difficultyCasual;
    engine::Handle<TwoStateButton> m_difficultyPanicStations;
    engine::Handle<TwoStateButton> m_crewSizeClassic;
    engine::Handle<TwoStateButton> m_crewSizeIncreased;
    engine::Handle<TwoStateButton> m_slowTimeOff;
    engine::Handle<TwoStateButton> m_slowTimeNormal;
    engine::Handle<TwoStateButton> m_slowTimeUnlimited;
    engine::Handle<TwoStateButton> m_cheatsOff;
    engine::Handle<TwoStateButton> m_cheatsBoth;
    engine::Handle<TwoStateButton> m_cheatsShipOnly;
    engine::Handle<TwoStateButton> m_cheatsCrewOnly;
    engine::Handle<UISelectable> m_confirmButton;
    engine::Handle<UISelectable> m_resetToDefaultsButton;
    // Where confirm returns to: the area of the hub that shows this screen.
    engine::Handle<UIScreen> m_messHallScreen;
    engine::Template* m_dismissCrewmemberPopup = nullptr;
    engine::Handle<engine::GameObject> m_enableIfCheatsEnabled;
    engine::Handle<CheatSequenceListenerFilter> m_cheatSequenceListener;

private:
    void Bind(const engine::Handle<TwoStateButton>& button, std::function<void()> action);
    void Bind(const engine::Handle<UISelectable>& button, std::function<void()> action);

    bool m_cheatsEnabled = false;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
};
