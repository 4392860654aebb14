/*
 * Keeps a crew member's tag marker in step with the member's health state. Start and Update both
 * go through one refresh, which finds the character by way of the marker's tagged item and stops
 * if there is no health state to read. It then sets the surname, the oxygen supply, the bars and
 * the count-down, and finally switches between the looks. The surname is remembered between
 * refreshes so that its text is set only on a change.
 */
#include "game/control/tagging/CrewmemberTagMarker.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CrewmemberTagMarker);

namespace {
// The first refresh has to go through Init, later ones through SetActiveFast. An unlinked wrapper
// is skipped.
void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool active, bool initialise) {
    SetActiveWrapper* w = wrapper.Get();
    if (!w) return;
    if (initialise)
        w->Init(active);
    else
        w->SetActiveFast(active);
}
}  // namespace

// Each bar includes the one before it. With 60 health of 120, 30 oxygen damage and 15 radiation
// damage, the bars are 0.5, 0.75 and 0.875.
CrewmemberTagMarker::Bars CrewmemberTagMarker::ComputeBars(bool normal, float health, float startingHealth,
                                                           float oxygenDamage, float radiationDamage) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values, before the divisions.
    if (!normal || !(startingHealth > 0.0f)) return {};
    return {health / startingHealth, (health + oxygenDamage) / startingHealth,
            (health + oxygenDamage + radiationDamage) / startingHealth};
}

void CrewmemberTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uiMarker", m_uiMarker);
    engine::Field(v, "m_normalHierarchy", m_normalHierarchy);
    engine::Field(v, "m_deadHierarchy", m_deadHierarchy);
    engine::Field(v, "m_incapacitatedHierarchy", m_incapacitatedHierarchy);
    engine::Field(v, "m_nameTextSetter", m_nameTextSetter);
    engine::Field(v, "m_deathCountdownTextSetter", m_deathCountdownTextSetter);
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_oxygenBar", m_oxygenBar);
    engine::Field(v, "m_radiationBar", m_radiationBar);
    engine::Field(v, "m_oxygenSupplyIndicator", m_oxygenSupplyIndicator);
    engine::Field(v, "m_oxygenSupplyText", m_oxygenSupplyText);
}

// The tracked transform may belong to the character or to a child of it, so the object itself is
// asked first and its parents after. Null when a link is absent.
CharacterAvatar* CrewmemberTagMarker::Character() const {
    const TaggableUIMarker* marker = m_uiMarker.Get();
    const TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr;
    const engine::Transform* tracked = item ? item->GetTrackingTransform() : nullptr;
    if (!tracked) return nullptr;
    CharacterAvatar* avatar = tracked->GetGameObject().GetComponent<CharacterAvatar>();
    return avatar ? avatar : tracked->GetGameObject().GetComponentInParent<CharacterAvatar>();
}

void CrewmemberTagMarker::Start() {
    if (TextSetter* text = m_oxygenSupplyText.Get()) text->SetText(m_timer.GetProcessed());
    Refresh(true);
}

void CrewmemberTagMarker::Update() { Refresh(false); }

void CrewmemberTagMarker::Refresh(bool initialise) {
    CharacterAvatar* avatar = Character();
    const CharacterHealthState* health = avatar ? avatar->GetHealthState() : nullptr;
    // Nothing is touched in this case, so the widgets keep what they last showed.
    if (!health) return;
    if (CrewMemberData* data = avatar->GetCrewMemberData(); data && m_nameTextSetter) {
        const std::string& surname = data->GetSecondName();
        // m_nameSet is needed for an empty surname: it equals the initial m_nameShown, and without
        // the flag the text would never be set.
        if (!m_nameSet || surname != m_nameShown) {
            m_nameShown = surname;
            m_nameSet = true;
            m_nameTextSetter->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(surname)));
        }
    }

    const bool resisting = health->ShouldShowOyxgenDamage() && health->GetOyxgenResistTimerNormalised() > 0.0f;
    Show(m_oxygenSupplyIndicator, resisting, initialise);
    if (resisting) {
        // Rounded down, so 12.9 seconds left reads as 12.
        m_timer.SetTimeValues(static_cast<int>(std::floor(health->GetOyxgenResistTimer())));
        if (TextSetter* text = m_oxygenSupplyText.Get()) text->SetText(m_timer.GetProcessed());
    }

    using State = CharacterHealthState::CharacterState;
    const State state = health->GetCurrentState();
    // In any state but normal the bars come out as zero, so they empty instead of freezing at the
    // last value.
    const Bars bars = ComputeBars(state == State::Normal, health->GetCurrentHealthTotal(), health->GetMaxHealth(),
                                  health->GetOxygenDamage(), health->GetRadiationDamage());
    if (ScalingProgressBar* bar = m_healthBar.Get()) bar->SetValue(bars.health);
    if (ScalingProgressBar* bar = m_oxygenBar.Get()) bar->SetValue(bars.oxygen);
    if (ScalingProgressBar* bar = m_radiationBar.Get()) bar->SetValue(bars.radiation);

    if (state == State::Incapacitated) {
        // Cut off at zero before rounding, so a time already past never shows as negative. Here
        // 4.4 reads as 4 and 4.5 as 5, unlike the oxygen time above.
        m_deathCountdown.SetValue(static_cast<int>(std::lround(std::max(0.0f, health->GetTimeUntilDead()))));
        if (TextSetter* text = m_deathCountdownTextSetter.Get()) text->SetText(m_deathCountdown.GetProcessed());
    }
    // The three conditions exclude one another, so at most one look is on after a refresh.
    Show(m_normalHierarchy, state == State::Normal, initialise);
    Show(m_incapacitatedHierarchy, state == State::Incapacitated, initialise);
    Show(m_deadHierarchy, state == State::Dead, initialise);
}
