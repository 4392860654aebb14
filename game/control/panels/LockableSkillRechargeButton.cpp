/*
 * Ties one button to a timer that another component owns. SetUpForSkill stores the skill, the
 * member and the timer and picks the locked or unlocked look; from then on Update copies the
 * timer's state to the button, and a click runs DoSkill, which starts or cancels the timer. Start
 * subscribes to the click and OnDestroy ends that subscription. The timer is read through Timer(),
 * so the button stops following it once the owner is gone.
 */
#include "game/control/panels/LockableSkillRechargeButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/buttons/RechargeButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(LockableSkillRechargeButton);

void LockableSkillRechargeButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rechargeButton", m_rechargeButton);
    engine::Field(v, "m_lockText", m_lockText);
    engine::Field(v, "m_unlockedHierarchy", m_unlockedHierarchy);
    engine::Field(v, "m_lockedHierarchy", m_lockedHierarchy);
    engine::Field(v, "m_levelUnlockTextFormat", m_levelUnlockTextFormat);
}

void LockableSkillRechargeButton::Start() {
    RechargeButton* button = m_rechargeButton.Get();
    // The flag prevents a second subscription. With two, one press would run DoSkill twice, and
    // the second run could cancel the skill the first had just started.
    if (!button || m_subscribed) return;
    m_clickSubscription = button->OnClick.Subscribe(this, &LockableSkillRechargeButton::DoSkill);
    m_subscribed = true;
}

void LockableSkillRechargeButton::OnDestroy() {
    // If the button went first its handle is empty and there is nothing left to unsubscribe from.
    if (RechargeButton* button = m_rechargeButton.Get(); button && m_subscribed)
        button->OnClick.Unsubscribe(m_clickSubscription);
    m_subscribed = false;
}

// The timer is a plain pointer into its owner and cannot tell when it dies; the owner's handle
// answers that, and callers treat null as having no timer.
SystemTimedSkill* LockableSkillRechargeButton::Timer() const { return m_timerOwner ? m_skillTimer : nullptr; }

static void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get(); o && o->GetActiveSelf() != active) o->SetActive(active);
}

// May be called again for another member or station, as each stored pointer is replaced. They are
// stored first because SetFromState below reads the timer through them.
void LockableSkillRechargeButton::SetUpForSkill(const CrewSkillAbilityBool* skill, CharacterAvatar* character,
                                                SystemTimedSkill* skillTimer, engine::Component* timerOwner) {
    m_character = character;
    m_abilityData = skill;
    m_skillTimer = skillTimer;
    m_timerOwner = timerOwner;
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewMemberData* data = character ? character->GetCrewMemberData() : nullptr;
    const bool hasSkill = skill && data && roles && roles->DoesCharacterHaveSkill(*skill, *data);
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    RechargeButton* button = m_rechargeButton.Get();
    if (hasSkill) {
        SetActive(m_unlockedHierarchy, true);
        SetActive(m_lockedHierarchy, false);
        m_isUnlocked = true;
        // Shows the timer's present state at once instead of leaving the previous set-up's look
        // until the next Update.
        SetFromState();
        if (button && language)
            button->SetText(language->GetNamedText(skill->GetPanelTitleNamedText())->GetProcessed());
        return;
    }
    m_isUnlocked = false;
    SetActive(m_unlockedHierarchy, false);
    SetActive(m_lockedHierarchy, true);
    // It stays off while locked, since Update returns early and DoSkill refuses a press.
    if (button) button->SetInteractionEnabled(false);
    m_levelNumber.SetValue(skill ? skill->GetUnlockLevel1Based() : 0);
    if (TextSetter* lock = m_lockText.Get(); lock && language)
        lock->SetText(language->GetNamedText(m_levelUnlockTextFormat)->GetProcessed({m_levelNumber.GetProcessed()}));
}

// A recharge of 20 with a multiplier of 1.5 gives 30, and 20 when no slow-down acts on the member.
// Before any skill is set up the result is 0.
float LockableSkillRechargeButton::GetRechargeTimeFor(const CharacterAvatar* character) const {
    const float recharge = m_abilityData ? m_abilityData->GetRechargeTime() : 0.0f;
    const AbilitySlowdown* slowdown = character ? character->GetAbilitySlowdown() : nullptr;
    return recharge * (slowdown ? slowdown->GetSpeedMultiplier() : 1.0f);
}

void LockableSkillRechargeButton::DoSkill() {
    SystemTimedSkill* timer = Timer();
    if (!m_isUnlocked || !timer) return;
    // A press starts a ready skill or cancels a running one that allows it; during the recharge it
    // changes nothing. The recharge time is fixed here, at the start, so a later change of the
    // member's slow-down is not applied by this class.
    if (timer->GetCurrentState() == SystemTimedSkill::SkillState::Ready) {
        if (timer->CanStart())
            timer->StartSkill(m_abilityData ? m_abilityData->GetDuration() : 0.0f,
                              GetRechargeTimeFor(m_character.Get()), m_abilityData);
    } else if (timer->CanCancel() && timer->GetCurrentState() == SystemTimedSkill::SkillState::Running) {
        timer->CancelSkill();
    }
    // Shows the outcome of the press without waiting for the next Update.
    SetFromState();
}

void LockableSkillRechargeButton::SetFromState() {
    RechargeButton* button = m_rechargeButton.Get();
    const SystemTimedSkill* timer = Timer();
    if (!button || !timer) return;
    switch (timer->GetCurrentState()) {
        case SystemTimedSkill::SkillState::Ready:
            button->SetFullyCharged(timer->CanStart());
            break;
        case SystemTimedSkill::SkillState::Running:
            button->SetRunProgress(timer->GetRunTimerNormalised(), timer->CanCancel());
            break;
        case SystemTimedSkill::SkillState::Recharging:
            // The timer's fraction is turned round for the button: 0.25 on the timer is shown as
            // 0.75.
            button->SetRechargeProgress(1.0f - timer->GetRechargeTimerNormalised());
            break;
    }
}

void LockableSkillRechargeButton::Update() {
    const SystemTimedSkill* timer = Timer();
    if (!m_isUnlocked || !timer) return;
    m_lastSkillState = timer->GetCurrentState();
    SetFromState();
}
