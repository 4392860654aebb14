/*
 * Drives the crew and passenger overlays from two sides. SetUp writes what stays fixed, such as
 * the name, and subscribes to incapacitation and revival, while Tick runs the base rules for bars
 * and visibility and then refreshes the marks and the count-down. Both kinds call the base version
 * of each overridden method first, and keep their own handle to the health state they subscribed
 * to so that OnDestroy can let go of it. The small helpers accept empty handles, so a template may
 * leave out parts it does not use.
 */
#include "game/control/overlays/CharacterStatusOverlayCrew.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"

VX_REGISTER_COMPONENT(CharacterStatusOverlayCrew);
VX_REGISTER_COMPONENT(CharacterStatusOverlayPassenger);

namespace {

using State = CharacterHealthState::CharacterState;

void Set(const engine::Handle<SetActiveWrapper>& wrapper, bool active) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(active);
}

void Init(const engine::Handle<SetActiveWrapper>& wrapper, bool active) {
    if (SetActiveWrapper* w = wrapper.Get()) w->Init(active);
}

void WakeHidden(const engine::Handle<SetActiveWrapper>& wrapper) {
    if (SetActiveWrapper* w = wrapper.Get()) Common::ActivationExtensions::WakeHidden(w->GetGameObject());
}

void SetObject(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Names arrive as UTF-8 and the text classes take UTF-16, so they are converted here.
ProcessedStringPtr Text(const std::string& utf8) { return ProcessedString::Make(engine::Utf16::FromUtf8(utf8)); }

// The count-down of a character that is down, in whole seconds (rounded down).
void ShowDeathTimer(const CharacterHealthState& health, MultiFontTextMesh* text,
                    ProcessedLanguageDataHelpers::ProcessedLanguageInt& counter) {
    // Outside the incapacitated state the text is left as it was; showing or hiding it is up to
    // the callers' marks.
    if (!text || health.GetCurrentState() != State::Incapacitated) return;
    // Clamped before rounding, so the count never goes below zero: 12.9 seconds gives 12 and -0.3
    // gives 0.
    counter.SetValue(static_cast<int>(std::floor(std::max(0.0f, health.GetTimeUntilDead()))));
    text->SetText(counter.GetProcessed());
}

// A missing avatar or mission controller counts as not speaking.
bool IsMarkedAsSpeaking(const CharacterAvatar* avatar) {
    const CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    return controller && controller->IsMarkedAsSpeaking();
}

}  // namespace

CharacterStatusOverlayCrew::CharacterStatusOverlayCrew()
    : m_incapicatedCounter("{0}", false), m_numberValue("{0}", false), m_numberValueAwayTeam("{0}", false) {}

void CharacterStatusOverlayCrew::VisitFields(engine::FieldVisitor& v) {
    CharacterStatusOverlay::VisitFields(v);
    engine::Field(v, "m_nameText", m_nameText);
    engine::Field(v, "m_skillSprites", m_skillSprites);
    engine::Field(v, "m_deathTimerTextMesh", m_deathTimerTextMesh);
    engine::Field(v, "m_selectedHierarchy", m_selectedHierarchy);
    engine::Field(v, "m_unSelectedHierarchy", m_unSelectedHierarchy);
    engine::Field(v, "m_speakingHierarchy", m_speakingHierarchy);
    engine::Field(v, "m_incapacitatedHierarchy", m_incapacitatedHierarchy);
    engine::Field(v, "m_HoverHierarchy", m_HoverHierarchy);
    engine::Field(v, "m_showNumber", m_showNumber);
    engine::Field(v, "m_showNumberText", m_showNumberText);
    engine::Field(v, "m_rare", m_rare);
    engine::Field(v, "m_ultraRare", m_ultraRare);
    engine::Field(v, "m_legendary", m_legendary);
}

void CharacterStatusOverlayCrew::Start() {
    CharacterStatusOverlay::Start();
    Set(m_incapacitatedHierarchy, false);
}

void CharacterStatusOverlayCrew::OnDestroy() {
    CharacterStatusOverlay::OnDestroy();
    // The base has released only its own death subscription; these two were added by this class's
    // SetUp and are released here through the handle stored with them.
    if (CharacterHealthState* health = m_incapacitationHealth.Get()) {
        health->OnIncapacitated.Unsubscribe(this, &CharacterStatusOverlayCrew::StartIncapacitated);
        health->OnRevive.Unsubscribe(this, &CharacterStatusOverlayCrew::OnRevived);
    }
}

void CharacterStatusOverlayCrew::SetUp(CharacterAvatar* avatar) {
    CharacterStatusOverlay::SetUp(avatar);
    // Starting marks: not selected, not speaking, not down. They are set before the crew data is
    // looked at, so they hold even for an avatar that has none.
    Init(m_selectedHierarchy, false);
    Init(m_unSelectedHierarchy, true);
    Init(m_speakingHierarchy, false);
    Init(m_incapacitatedHierarchy, false);
    for (const auto* hidden :
         {&m_selectedHierarchy, &m_HoverHierarchy, &m_speakingHierarchy, &m_incapacitatedHierarchy})
        WakeHidden(*hidden);
    CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr;
    // An avatar without crew data gets no name, icon, number or rarity, and no incapacitation
    // events either; the bars and the death event were already handled by the base.
    if (!data) return;
    if (TextSetter* name = m_nameText.Get()) name->SetText(Text(data->GetSecondName()));
    const CrewMemberRoleData* role = data->GetRolePrimary();
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewRoleTypeData* type = role && roles ? roles->GetCrewRole(role->GetRoleType()) : nullptr;
    // The same small role icon goes on each listed sprite; with no primary role or no catalogue
    // entry the sprites keep what the template gave them.
    if (type)
        for (const auto& handle : m_skillSprites)
            if (engine::Sprite* sprite = handle.Get()) sprite->SetSprite(type->GetSmallIcon());
    if (CharacterHealthState* health = Health()) {
        health->OnIncapacitated.Subscribe(this, &CharacterStatusOverlayCrew::StartIncapacitated);
        health->OnRevive.Subscribe(this, &CharacterStatusOverlayCrew::OnRevived);
        m_incapacitationHealth = health;
    }
    // Numbered by the crew aboard this mission, so a left-out member leaves no gap.
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (spawner) {
        const auto& crew = spawner->GetSpawnedCrew();
        const auto it = std::find_if(crew.begin(), crew.end(), [&](const auto& h) { return h.Get() == avatar; });
        // The index counts from zero and -1 means not among the spawned crew. Without a spawner it
        // keeps the -1 it was declared with.
        m_normalIndex = it == crew.end() ? -1 : static_cast<int>(it - crew.begin());
    }
    // The third spawned member has index 2 and shows 3; a member that was not found shows 0.
    m_numberValue.SetValue(m_normalIndex + 1);
    using Rarity = CrewMemberData::Rarity;
    // At most one of the three badges is lit, and a rarity outside these three lights none.
    SetObject(m_rare, data->GetRarity() == Rarity::Rare);
    SetObject(m_ultraRare, data->GetRarity() == Rarity::UltraRare);
    SetObject(m_legendary, data->GetRarity() == Rarity::Legendary);
}

// Switches the marks when the event comes. While the member is down, Tick keeps the selected and
// unselected marks off but does not touch the incapacitated one, so that mark depends on this
// event and OnRevived alone.
void CharacterStatusOverlayCrew::StartIncapacitated(const DamageInformation*) {
    Set(m_incapacitatedHierarchy, true);
    Set(m_unSelectedHierarchy, false);
    Set(m_selectedHierarchy, false);
}

// Assumes the member is not selected; if it is, the next Tick corrects the pair.
void CharacterStatusOverlayCrew::OnRevived() {
    Set(m_incapacitatedHierarchy, false);
    Set(m_unSelectedHierarchy, true);
    Set(m_selectedHierarchy, false);
}

void CharacterStatusOverlayCrew::ShowNumbers(bool show, const ProcessedStringPtr& text) {
    for (const auto& wrapper : m_showNumber) Set(wrapper, show);
    // The text is written only while the number is shown, so a hidden number may hold an old text
    // until it is shown again.
    if (TextSetter* number = m_showNumberText.Get(); number && show) number->SetText(text);
}

void CharacterStatusOverlayCrew::Tick() {
    CharacterStatusOverlay::Tick();
    CharacterAvatar* avatar = m_avatar.Get();
    const CharacterHealthState* health = Health();
    // The base Tick above has already dealt with a missing avatar by hiding the overlay; nothing
    // below could be worked out without one.
    if (!avatar || !health) return;
    const ContextControl* hub = ContextControl::Instance();
    const bool selected = hub && hub->IsCharacterCurrentlySelectedByAnyMethod(avatar);
    const bool normal = health->GetCurrentState() == State::Normal;
    // Selected and unselected exclude each other while the state is Normal, and both are off in
    // any other state, which leaves room for the incapacitated mark. The hover mark follows the
    // same condition as the selected one.
    Set(m_selectedHierarchy, selected && normal);
    Set(m_unSelectedHierarchy, !selected && normal);
    Set(m_HoverHierarchy, selected && normal);
    Set(m_speakingHierarchy, IsMarkedAsSpeaking(avatar));
    ShowDeathTimer(*health, m_deathTimerTextMesh.Get(), m_incapicatedCounter);

    const MissionAwayTeamServices& away = MissionAwayTeamServices::Get();
    if (away.IsAwayTeamMode()) {
        // Looked up on each tick until the member is found in the team, then kept, so the number
        // stays the same even if the list changes later. The first member of the team has index 0
        // and shows 1; until a match is found the value is 0.
        if (m_awayTeamIndex < 0) {
            const std::vector<CharacterAvatar*> team = away.GetCrewToTake();
            const auto it = std::find(team.begin(), team.end(), avatar);
            m_awayTeamIndex = it == team.end() ? -1 : static_cast<int>(it - team.begin());
            m_numberValueAwayTeam.SetValue(m_awayTeamIndex + 1);
        }
        // On an away level the number shows even under a controller, hence the return before the
        // check below.
        ShowNumbers(true, m_numberValueAwayTeam.GetProcessed());
        return;
    }
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // Without an interaction stack the number is shown, as it is for any stack that is not a
    // controller's.
    ShowNumbers(!(stack && stack->IsControllerStack()), m_numberValue.GetProcessed());
}

CharacterStatusOverlayPassenger::CharacterStatusOverlayPassenger() : m_incapicatedCounter("{0}", false) {}

void CharacterStatusOverlayPassenger::VisitFields(engine::FieldVisitor& v) {
    CharacterStatusOverlay::VisitFields(v);
    engine::Field(v, "m_nameText", m_nameText);
    engine::Field(v, "m_deathTimerTextMesh", m_deathTimerTextMesh);
    engine::Field(v, "m_speakingHierarchy", m_speakingHierarchy);
}

void CharacterStatusOverlayPassenger::Start() {
    CharacterStatusOverlay::Start();
    // The passenger has no incapacitated hierarchy to hold the timer, so the timer's own object is
    // switched: off here and on revival, on while the passenger is down.
    if (MultiFontTextMesh* timer = m_deathTimerTextMesh.Get()) timer->GetGameObject().SetActive(false);
}

void CharacterStatusOverlayPassenger::OnDestroy() {
    CharacterStatusOverlay::OnDestroy();
    if (CharacterHealthState* health = m_incapacitationHealth.Get()) {
        health->OnIncapacitated.Unsubscribe(this, &CharacterStatusOverlayPassenger::StartIncapacitated);
        health->OnRevive.Unsubscribe(this, &CharacterStatusOverlayPassenger::OnRevived);
    }
}

void CharacterStatusOverlayPassenger::SetUp(CharacterAvatar* avatar) {
    CharacterStatusOverlay::SetUp(avatar);
    Init(m_speakingHierarchy, false);
    if (CrewMemberData* data = avatar ? avatar->GetCrewMemberData() : nullptr)
        if (TextSetter* name = m_nameText.Get()) name->SetText(Text(data->GetSecondName()));
    // Stands outside the crew-data check, so a passenger without crew data still gets the
    // count-down, unlike a crew member in the class above.
    if (CharacterHealthState* health = Health()) {
        health->OnIncapacitated.Subscribe(this, &CharacterStatusOverlayPassenger::StartIncapacitated);
        health->OnRevive.Subscribe(this, &CharacterStatusOverlayPassenger::OnRevived);
        m_incapacitationHealth = health;
    }
}

// Only makes the timer visible; its text comes from ShowDeathTimer in the next Tick.
void CharacterStatusOverlayPassenger::StartIncapacitated(const DamageInformation*) {
    if (MultiFontTextMesh* timer = m_deathTimerTextMesh.Get()) timer->GetGameObject().SetActive(true);
}

void CharacterStatusOverlayPassenger::OnRevived() {
    if (MultiFontTextMesh* timer = m_deathTimerTextMesh.Get()) timer->GetGameObject().SetActive(false);
}

void CharacterStatusOverlayPassenger::Tick() {
    CharacterStatusOverlay::Tick();
    const CharacterHealthState* health = Health();
    // Null when the avatar is gone or has no health state; the marks then stay as they were.
    if (!health) return;
    Set(m_speakingHierarchy, IsMarkedAsSpeaking(m_avatar.Get()));
    ShowDeathTimer(*health, m_deathTimerTextMesh.Get(), m_incapicatedCounter);
}
