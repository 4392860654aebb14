/*
 * Drives one crew member's card from the character given by Setup. Setup fills in what stays
 * fixed, such as number, name, portrait and rarity, and LateUpdate then reads the character's
 * health, movement, orders, selection and speech each frame and switches the matching looks.
 * Nothing tells the card of a change: it polls, and remembers the last icon, line and hover state
 * to act only when they differ. The order inside LateUpdate matters, since its last step overrides
 * the backgrounds chosen by the health step. The portrait texture is borrowed from a shared pool
 * and must be given back.
 */
#include "game/control/panels/CrewMemberDisplayUIPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/control/crewcards/CrewMemberRoleDisplay.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/speech/Jabberer.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/frame/FlashManager.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/IProgressBar.h"
#include "game/interface/widgets/RadialFillSprite.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(CrewMemberDisplayUIPanel);

namespace {

// Made once: the voice takes its event names as strings, and a name made per line would allocate.
const std::string c_speechStartName = CrewMemberDisplayUIPanel::c_speechStartEvent;
const std::string c_speechEndName = CrewMemberDisplayUIPanel::c_speechEndEvent;

// A look that is not wired up is skipped, so a card can do without it.
void Show(const engine::Handle<SetActiveWrapper>& look, bool on) {
    if (SetActiveWrapper* w = look.Get()) w->SetActiveFast(on);
}

void InitLook(const engine::Handle<SetActiveWrapper>& look, bool on) {
    if (SetActiveWrapper* w = look.Get()) w->Init(on);
}

std::u16string Utf16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

}  // namespace

// The bars are cumulative: each value includes the one before it. With 50 health of 100, 20 oxygen
// damage and 40 radiation damage they are 0.5, 0.7 and 1.0, the last cut down from 110. The
// difference between two bars is thus the share lost to that kind of damage.
CrewMemberDisplayUIPanel::Bars CrewMemberDisplayUIPanel::ComputeBars(bool normal, float health, float maxHealth,
                                                                     float oxygenDamage, float radiationDamage) {
    // Written as a negation so that a NaN maximum is turned away along with zero and negative
    // ones, before it is divided by.
    if (!normal || !(maxHealth > 0.0f)) return {};
    Bars bars;
    bars.health = health / maxHealth;
    bars.oxygen = std::min(health + oxygenDamage, maxHealth) / maxHealth;
    bars.radiation = std::min(health + oxygenDamage + radiationDamage, maxHealth) / maxHealth;
    return bars;
}

void CrewMemberDisplayUIPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_oxygenBar", m_oxygenBar);
    engine::Field(v, "m_radiationBar", m_radiationBar);
    engine::Field(v, "m_selectedHighlight", m_selectedHighlight);
    engine::Field(v, "m_selectButton", m_selectButton);
    engine::Field(v, "m_currentStationIcons", m_currentStationIcons);
    engine::Field(v, "m_speechHierarchy", m_speechHierarchy);
    engine::Field(v, "m_speechTextMesh", m_speechTextMesh);
    engine::Field(v, "m_numberTextMesh", m_numberTextMesh);
    engine::Field(v, "m_nameTextMesh", m_nameTextMesh);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
    engine::Field(v, "m_portraitRendererDead", m_portraitRendererDead);
    engine::Field(v, "m_roleDisplay", m_roleDisplay);
    engine::Field(v, "m_progressSprite", m_progressSprite);
    engine::Field(v, "m_incapacitatedCountdown", m_incapacitatedCountdown);
    engine::Field(v, "m_incapacitatedCountdownNumberText", m_incapacitatedCountdownNumberText);
    engine::Field(v, "m_deadDisplay", m_deadDisplay);
    engine::Field(v, "m_radiationDamageActive", m_radiationDamageActive);
    engine::Field(v, "m_oxygenDamageActive", m_oxygenDamageActive);
    engine::Field(v, "m_looseInSpaceActive", m_looseInSpaceActive);
    engine::Field(v, "m_oxygenDamageTimerActive", m_oxygenDamageTimerActive);
    engine::Field(v, "m_oxygenTimer", m_oxygenTimer);
    engine::Field(v, "m_actionProgress", m_actionProgress);
    engine::Field(v, "m_actionProgressIcons", m_actionProgressIcons);
    engine::Field(v, "m_selectedSetActive", m_selectedSetActive);
    engine::Field(v, "m_stationIconSetActive", m_stationIconSetActive);
    engine::Field(v, "m_deadDisplaySetActive", m_deadDisplaySetActive);
    engine::Field(v, "m_incapacitatedSetActive", m_incapacitatedSetActive);
    engine::Field(v, "m_backgroundDefault", m_backgroundDefault);
    engine::Field(v, "m_backgroundInDanger", m_backgroundInDanger);
    engine::Field(v, "m_skillIconsSelectable", m_skillIconsSelectable);
    engine::Field(v, "m_skillIconsNotSelectable", m_skillIconsNotSelectable);
    engine::Field(v, "m_rarityRareHierarchy", m_rarityRareHierarchy);
    engine::Field(v, "m_rarityUltraRareHierarchy", m_rarityUltraRareHierarchy);
    engine::Field(v, "m_rarityLegendaryHierarchy", m_rarityLegendaryHierarchy);
    engine::Field(v, "m_doubledUpHighlight", m_doubledUpHighlight);
    engine::Field(v, "m_shouldShowDoubleHighlight", m_shouldShowDoubleHighlight);
    engine::Field(v, "m_defaultJabberEvent", m_defaultJabberEvent);
    engine::Field(v, "m_defaultYelpEvent", m_defaultYelpEvent);
    engine::Field(v, "m_speechOverCharacter", m_speechOverCharacter);
    engine::Field(v, "m_bubbleOffset", m_bubbleOffset);
    engine::Field(v, "m_relatedCharacter", m_relatedCharacter);
}

// Gives each state look a known start, all off but the station icon; from then on LateUpdate
// switches them through Show.
void CrewMemberDisplayUIPanel::Awake() {
    if (UISelectable* button = m_selectButton.Get())
        button->OnClick.Subscribe(this, &CrewMemberDisplayUIPanel::SelectCharacter);
    InitLook(m_deadDisplaySetActive, false);
    InitLook(m_incapacitatedSetActive, false);
    InitLook(m_selectedSetActive, false);
    InitLook(m_radiationDamageActive, false);
    InitLook(m_oxygenDamageActive, false);
    InitLook(m_oxygenDamageTimerActive, false);
    InitLook(m_looseInSpaceActive, false);
    InitLook(m_stationIconSetActive, true);
}

void CrewMemberDisplayUIPanel::Start() {
    // A line may already have been taken up before Start runs, so the bubble follows the
    // remembered line and is not simply hidden.
    if (engine::GameObject* bubble = m_speechHierarchy.Get())
        bubble->SetActive(static_cast<bool>(m_currentlyShowingSpeechReq));
}

void CrewMemberDisplayUIPanel::OnDestroy() {
    if (UISelectable* button = m_selectButton.Get())
        button->OnClick.Unsubscribe(this, &CrewMemberDisplayUIPanel::SelectCharacter);
    ReleasePortrait();
}

// Gives back the use taken in SetUpPortrait. The pointer is cleared as well, so a second call,
// such as destruction after a failed portrait set-up, does not give back the same use twice.
void CrewMemberDisplayUIPanel::ReleasePortrait() {
    if (m_currentPortraitTexture) m_currentPortraitTexture->StopUse();
    m_currentPortraitTexture.reset();
}

void CrewMemberDisplayUIPanel::SetUpPortrait(CrewMemberData* record) {
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    // Without a record, a pool or a picture the renderers keep the material they have, and no use
    // is taken.
    if (!record || !pool || !record->GetPortraitPictureTexture()) return;
    m_currentPortraitTexture = pool->GetAssociatedTexture(record->GetPortraitOwner());
    if (!m_currentPortraitTexture) return;
    // Each Use here is matched by one StopUse in ReleasePortrait, which is why the texture is kept
    // in a member.
    m_currentPortraitTexture->Use();
    // Each renderer draws from its own copy, so one card's portrait never shows on another.
    for (const auto* handle : {&m_portraitRenderer, &m_portraitRendererDead})
        if (engine::Renderer* renderer = handle->Get())
            if (engine::Material* copy = renderer->GetMaterial())
                copy->SetMainTexture(m_currentPortraitTexture->GetTexture());
}

// Can be called again to hand the card to another character. A null character is accepted: the
// number is still shown, the name and roles stay as they were, and LateUpdate does nothing until a
// character is set.
void CrewMemberDisplayUIPanel::Setup(int number, CharacterAvatar* character) {
    m_relatedCharacter = character;
    m_number = number;
    CrewMemberData* record = character ? character->GetCrewMemberData() : nullptr;
    if (CrewMemberRoleDisplay* roles = m_roleDisplay.Get(); roles && record) roles->Setup(*record);
    m_indexText.SetValue(number);
    if (MultiFontTextMesh* text = m_numberTextMesh.Get()) text->SetText(m_indexText.GetProcessed());
    if (MultiFontTextMesh* text = m_nameTextMesh.Get(); text && record)
        text->SetText(ProcessedString::Make(Utf16(record->GetSecondName())));
    // Must come before SetUpPortrait, which overwrites the pointer; the former texture's use would
    // otherwise never be given back.
    ReleasePortrait();
    SetUpPortrait(record);
    // A flash manager on the card's own object inherits from the character's, so the two are
    // linked without further calls from here.
    if (FlashManager* own = GetGameObject().GetComponent<FlashManager>(); own && character)
        own->SetInheritFrom(character->GetFlashManager());
    // A missing record counts as Normal, which matches none of the three looks below, so all of
    // them are switched off.
    const CrewMemberData::Rarity rarity = record ? record->GetRarity() : CrewMemberData::Rarity::Normal;
    const std::pair<const engine::Handle<engine::GameObject>*, CrewMemberData::Rarity> looks[] = {
        {&m_rarityRareHierarchy, CrewMemberData::Rarity::Rare},
        {&m_rarityUltraRareHierarchy, CrewMemberData::Rarity::UltraRare},
        {&m_rarityLegendaryHierarchy, CrewMemberData::Rarity::Legendary}};
    for (const auto& [look, which] : looks)
        if (engine::GameObject* o = look->Get()) o->SetActive(rarity == which);
    WakeHiddenParts();
}

void CrewMemberDisplayUIPanel::WakeHiddenParts() {
    // What a member in danger, down or speaking shows, built now rather than mid-fight.
    for (const auto* look : {&m_backgroundInDanger, &m_deadDisplaySetActive, &m_incapacitatedSetActive})
        if (SetActiveWrapper* w = look->Get()) Common::ActivationExtensions::WakeHidden(w->GetGameObject());
    if (engine::Renderer* dead = m_portraitRendererDead.Get())
        Common::ActivationExtensions::WakeHidden(dead->GetGameObject());
    if (engine::GameObject* bubble = m_speechHierarchy.Get()) Common::ActivationExtensions::WakeHidden(*bubble);
}

UISelectable* CrewMemberDisplayUIPanel::GetSelectButton() const { return m_selectButton.Get(); }

// Only reports the tap to the hub. The highlight is not touched here: LateUpdate picks up the
// selection from the hub.
void CrewMemberDisplayUIPanel::SelectCharacter() {
    CharacterAvatar* character = m_relatedCharacter.Get();
    ContextControl* hub = ContextControl::InstanceDontFetch();
    if (!character || !hub) return;
    hub->TapCrewMember(character);
}

// Picks the event names for this crew member and starts either a yelp or ordinary jabber. The
// panel passes itself along with the names, and without a voice instance the line is shown in
// silence.
void CrewMemberDisplayUIPanel::StartVoice(const SpeechPrioritiser::SpeechRequestActive& line, CrewMemberData* crewman) {
    Jabberer* voice = Jabberer::Instance();
    if (!voice) return;
    // Pointed at rather than copied: each line shown would otherwise copy both event names.
    const std::string* jabber = &m_defaultJabberEvent;
    const std::string* yelp = &m_defaultYelpEvent;
    // The cast gives null when the appearance is of another type, and the panel's default events
    // then stay in use.
    if (auto* looks = crewman ? dynamic_cast<CharacterAppearanceSetUp*>(&crewman->GetAppearance()) : nullptr) {
        // Each name falls back on its own: looks with a jabber event but no yelp event use theirs
        // for the one and the panel's default for the other.
        if (!looks->GetJabberEvent().empty()) jabber = &looks->GetJabberEvent();
        if (!looks->GetYelpEvent().empty()) yelp = &looks->GetYelpEvent();
    }
    if (line.IsYelp())
        voice->StartJabberYelp(*jabber, c_speechStartName, *yelp, c_speechEndName, this, voice->GetYelpSetting());
    else
        voice->StartJabber(*jabber, c_speechStartName, c_speechEndName, this, voice->GetStandardSetting());
}

void CrewMemberDisplayUIPanel::PlaceBubble(const CharacterAvatar& avatar) {
    engine::GameObject* bubble = m_speechHierarchy.Get();
    if (!bubble) return;
    engine::Transform& t = bubble->GetTransform();
    // The offset is added in world axes, so it does not turn with the character.
    t.SetPosition(avatar.GetTransform().GetPosition() + m_bubbleOffset);
    // Taking over the camera's rotation keeps the text parallel to the screen from whatever side
    // the character is seen.
    if (engine::Camera* camera = engine::Camera::GetMain()) t.SetRotation(camera->GetTransform().GetRotation());
}

// A character without a health state gets default bars, and each of the damage indicators is
// switched off.
void CrewMemberDisplayUIPanel::TickBars(const CharacterHealthState* health) {
    const bool normal = health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
    const Bars bars = health ? ComputeBars(normal, health->GetCurrentHealthTotal(), health->GetMaxHealth(),
                                           health->GetOxygenDamage(), health->GetRadiationDamage())
                             : Bars{};
    if (IProgressBar* bar = m_healthBar.Get()) bar->SetValue(bars.health);
    if (IProgressBar* bar = m_oxygenBar.Get()) bar->SetValue(bars.oxygen);
    if (IProgressBar* bar = m_radiationBar.Get()) bar->SetValue(bars.radiation);
    // Lit by the time since the last radiation damage, so the indicator stays on for a while after
    // a hit and goes out by itself.
    Show(m_radiationDamageActive, health && health->GetTimeSinceRadiationDamage() < c_radiationIndicatorTime);

    const bool warn = health && health->ShouldShowOyxgenDamage();
    // The oxygen warning has two forms that exclude each other: while some resistance time is left
    // the countdown shows, and once it is used up the damage look takes its place.
    const bool resisting = warn && health->GetOyxgenResistTimerNormalised() > 0.0f;
    Show(m_oxygenDamageTimerActive, resisting);
    Show(m_oxygenDamageActive, warn && !resisting);
    if (resisting) {
        // Whole seconds, rounded down: 3.9 s left reads as 3.
        m_oxygenCountdown.SetTimeValues(static_cast<int>(std::floor(health->GetOyxgenResistTimer())));
        if (TextSetter* text = m_oxygenTimer.Get()) text->SetText(m_oxygenCountdown.GetProcessed());
    }
}

// Switches the looks for normal, dead and incapacitated, and returns true when the member is in
// any state but normal. The caller counts that as danger.
bool CrewMemberDisplayUIPanel::TickHealthState(const CharacterHealthState* health) {
    using State = CharacterHealthState::CharacterState;
    // A missing health state counts as normal, so past the early return below health cannot be
    // null.
    const State state = health ? health->GetCurrentState() : State::Normal;
    if (state == State::Normal) {
        Show(m_backgroundDefault, true);
        Show(m_backgroundInDanger, false);
        Show(m_deadDisplaySetActive, false);
        Show(m_incapacitatedSetActive, false);
        return false;
    }
    Show(m_backgroundDefault, false);
    Show(m_backgroundInDanger, true);
    // TickStationIcon leaves this look alone unless the member is normal, so it stays hidden while
    // the member is down.
    Show(m_stationIconSetActive, false);
    if (state == State::Dead) {
        // This runs every frame while the member is dead; checking the active flag first limits
        // SetActive to the first of them.
        if (engine::Renderer* alive = m_portraitRenderer.Get(); alive && alive->GetGameObject().GetActiveSelf())
            alive->GetGameObject().SetActive(false);
        if (engine::Renderer* dead = m_portraitRendererDead.Get(); dead && !dead->GetGameObject().GetActiveSelf())
            dead->GetGameObject().SetActive(true);
        Show(m_deadDisplaySetActive, true);
        Show(m_incapacitatedSetActive, false);
    } else {
        // Every state other than normal and dead ends up here.
        Show(m_deadDisplaySetActive, false);
        Show(m_incapacitatedSetActive, true);
        // Clamped before rounding: 4.8 s reads as 4, while -0.2 s would otherwise be rounded down
        // to -1.
        m_incapCountdown.SetValue(static_cast<int>(std::floor(std::max(0.0f, health->GetTimeUntilDead()))));
        if (TextSetter* text = m_incapacitatedCountdownNumberText.Get()) text->SetText(m_incapCountdown.GetProcessed());
    }
    return true;
}

// A station takes precedence over a carried item. The sprites are kept up to date even while the
// member is down, but the look itself is switched only for a normal one.
void CrewMemberDisplayUIPanel::TickStationIcon(CharacterAvatar& avatar, bool normal) {
    const CharacterInMissionController* controller = avatar.GetInMissionController();
    const Station* station = controller ? controller->GetCurrentStation() : nullptr;
    // Without a station, a member busy with nothing shows what it carries.
    const CarryableItem* item =
        (controller && !station && !controller->IsActionInProgress()) ? controller->GetCurrentCarriedItem() : nullptr;
    const bool show = station != nullptr || item != nullptr;
    // With neither station nor item this falls back on the icon already shown, so there is always
    // a string to refer to.
    const std::string& icon = station ? station->GetStationIcon() : item ? item->GetIcon() : m_shownStationIcon;
    // The last icon is remembered while hidden, so going back to the same station needs no new
    // sprite.
    if (show && icon != m_shownStationIcon) {
        m_shownStationIcon = icon;
        for (const auto& sprite : m_currentStationIcons)
            if (engine::Sprite* s = sprite.Get()) s->SetSprite(icon);
    }
    if (normal) Show(m_stationIconSetActive, show);
}

// Follows the current line for this crew member. Voice, text and bubble are touched only when the
// line changes; if one line directly replaces another, the bubble stays up and the voice and text
// start anew.
void CrewMemberDisplayUIPanel::TickSpeech(CharacterAvatar& avatar, float deltaTime) {
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    SpeechPrioritiser* queue = SpeechPrioritiser::Instance();
    CrewMemberData* crewman = crew ? crew->GetCrewMemberData(&avatar) : nullptr;
    // Null when the member has nothing to say, and equally when the crew services, the queue or
    // the crew record is absent, so in those cases an open line is closed.
    SpeechPrioritiser::SpeechRequestPtr line = (crewman && queue) ? queue->GetCurrentSpeechFor(crewman) : nullptr;
    engine::GameObject* bubble = m_speechHierarchy.Get();
    // Compares the request pointers and not their text, so a new request with the same words
    // counts as a new line.
    if (line != m_currentlyShowingSpeechReq) {
        m_currentlyShowingSpeechReq = line;
        if (line) {
            StartVoice(*line, crewman);
            if (bubble) Common::ActivationExtensions::CustomActivate(*bubble, true);
            if (MultiFontTextMesh* text = m_speechTextMesh.Get()) text->SetText(line->GetText());
        } else {
            if (bubble) Common::ActivationExtensions::CustomActivate(*bubble, false);
            m_safeSpeechDisable = 0.0f;
        }
    } else if (!line && bubble && bubble->GetActiveSelf()) {
        // A bubble someone else left showing goes after a while.
        m_safeSpeechDisable += deltaTime;
        // Time adds up only in frames where the panel has no line and the bubble is active;
        // closing a line starts the count from zero.
        if (m_safeSpeechDisable > c_safeSpeechDisableTime) {
            m_safeSpeechDisable = 0.0f;
            Common::ActivationExtensions::CustomActivate(*bubble, false);
        }
    }
    // Done each frame and not only when the line starts, since both the character and the camera
    // can move while it is spoken.
    if (line && m_speechOverCharacter) PlaceBubble(avatar);
}

// Without a character the card keeps its last look. Otherwise bars, movement, action, selection,
// station, health and speech are handled in turn, and whether the member can be selected comes
// last.
void CrewMemberDisplayUIPanel::LateUpdate() {
    CharacterAvatar* avatar = m_relatedCharacter.Get();
    if (!avatar) return;
    const CharacterHealthState* health = avatar->GetHealthState();
    // No health state counts as normal here, so the station icon still works for such a character,
    // whereas TickBars treats it as not normal.
    const bool normal = !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
    TickBars(health);

    // Floating loose outside is a danger unless the member wears a suit.
    bool danger = false;
    const CharacterMovementController* movement = avatar->GetMovementController();
    const bool loose =
        movement && movement->GetCurrentMovementMode() == CharacterMovementController::MovementMode::ExternalLoose;
    Show(m_looseInSpaceActive, loose);
    const CharacterInMissionController* controller = avatar->GetInMissionController();
    if (loose) {
        const CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
        // Empty hands or any item but a space suit make this a danger.
        danger = !item || item->GetItemCategory() != CarryableItem::CarryableItemCategory::SpaceSuit;
    }

    const bool inProgress = controller && controller->IsActionInProgress();
    Show(m_actionProgress, inProgress);
    if (inProgress) {
        const float progress = controller->GetCurrentActionProgress();
        // A progress of exactly 0 is drawn as a full ring, while 0.25 is drawn as 0.25.
        if (RadialFillSprite* fill = m_progressSprite.Get()) fill->SetValue(progress == 0.0f ? 1.0f : progress);
        // An action without an icon of its own leaves the sprites as they are.
        if (const auto& icon = controller->GetProgressActionIcon())
            for (const auto& sprite : m_actionProgressIcons)
                if (engine::Sprite* s = sprite.Get(); s && s->GetSpriteName() != *icon) s->SetSprite(*icon);
    }

    const ContextControl* hub = ContextControl::InstanceDontFetch();
    // Without a hub nobody counts as selected, which also ends a hover left over from before.
    const bool selected = hub && hub->IsCharacterCurrentlySelectedByAnyMethod(avatar);
    Show(m_selectedSetActive, selected);
    if (engine::GameObject* highlight = m_selectedHighlight.Get(); highlight && highlight->GetActiveSelf() != selected)
        highlight->SetActive(selected);
    const bool hovering = selected && hub && hub->IsInSelectionMode();
    // HoverOver and HoverOff are sent once at each change, not every frame, so the button sees a
    // hover begin and end as it would from a pointer.
    if (hovering != m_isGamepadHovering) {
        m_isGamepadHovering = hovering;
        if (UISelectable* button = m_selectButton.Get()) hovering ? button->HoverOver() : button->HoverOff();
    }
    if (m_shouldShowDoubleHighlight) {
        const CharacterOutlines* outlines = avatar->GetOutlines();
        Show(m_doubledUpHighlight, outlines && outlines->IsHovered());
    }

    TickStationIcon(*avatar, normal);
    // The call stands on the left on purpose: with danger first, a member floating loose without a
    // suit would short-circuit it and the health looks would not be updated.
    danger = TickHealthState(health) || danger;
    // Stored before the backgrounds are settled below, so it can be true while the default
    // background is showing.
    m_inDanger = danger;
    TickSpeech(*avatar, static_cast<float>(engine::Time::DeltaTime()));

    const bool canSelect = avatar->CanSelect();
    if (UISelectable* button = m_selectButton.Get(); button && button->IsInteractionEnabled() != canSelect)
        button->SetInteractionEnabled(canSelect);
    for (const auto& icon : m_skillIconsSelectable) Show(icon, canSelect);
    for (const auto& icon : m_skillIconsNotSelectable) Show(icon, !canSelect);
    // Has the last word on the backgrounds, so it must stay after TickHealthState. A member that
    // can be selected gets the default one even when in danger; only one that cannot be selected
    // shows the danger background. Here danger also covers floating loose, which the health step
    // knows nothing of.
    if (canSelect) {
        Show(m_backgroundInDanger, false);
        Show(m_backgroundDefault, true);
    } else {
        Show(m_backgroundInDanger, danger);
        Show(m_backgroundDefault, !danger);
    }
}
