/*
 * Answers the stations' questions about crew and carries out their requests, by turning each
 * InteractiveItemUser into a CharacterAvatar and passing the call on to the avatar's own parts or
 * to shared catalogues and managers. The link holds no state, so each call looks everything up
 * afresh. Anything missing on the way (a null user, one that is no avatar, an avatar without the
 * needed part, an absent catalogue) ends in a neutral answer or in no action. Callers therefore
 * get no sign that a request was dropped.
 */
#include "game/crew/hub/StationCrewLink.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(StationCrewLink);

namespace {
// dynamic_cast of a null pointer gives null, so a null user and a user that is no CharacterAvatar
// come out the same, and callers need just one check.
const CharacterAvatar* AsAvatar(const InteractiveItemUser* user) { return dynamic_cast<const CharacterAvatar*>(user); }
CharacterAvatar* AsAvatar(InteractiveItemUser* user) { return dynamic_cast<CharacterAvatar*>(user); }

// Null has two meanings here: the user is no avatar, or the avatar gives no crew data. The skill
// queries below treat both as having no skill.
const CrewMemberData* DataOf(const InteractiveItemUser* user) {
    const CharacterAvatar* avatar = AsAvatar(user);
    return avatar ? avatar->GetCrewMemberData() : nullptr;
}

// Takes a const user but returns a mutable state, which lets the const health queries and Heal
// share one lookup.
CharacterHealthState* HealthOf(const InteractiveItemUser* user) {
    const CharacterAvatar* avatar = AsAvatar(user);
    return avatar ? avatar->GetHealthState() : nullptr;
}
}  // namespace

// Turns a station's line into the fixed template to speak. It returns a reference to the
// StaticSpeechSets object itself, not a copy, so the address identifies the line.
const SpeechRequestTemplate& StationCrewLink::GetTemplate(StationSpeechLine line) {
    switch (line) {
        case StationSpeechLine::SkillReady:
            return StaticSpeechSets::SkillReady;
        case StationSpeechLine::WeaponsNoPower:
            return StaticSpeechSets::WeaponsNoPower;
        case StationSpeechLine::InspirationalSpeech:
            return StaticSpeechSets::InspirationalSpeech;
        case StationSpeechLine::PowerPrioritySingle:
            return StaticSpeechSets::PowerPrioritySingle;
        case StationSpeechLine::PowerPriorityDouble:
            return StaticSpeechSets::PowerPriorityDouble;
        case StationSpeechLine::PowerBalancedNoGravity:
            return StaticSpeechSets::PowerBalancedNoGravity;
        case StationSpeechLine::PowerNoneOnSystem:
            return StaticSpeechSets::PowerNoneOnSystem;
        case StationSpeechLine::SelfDestructInitiated:
            return StaticSpeechSets::SelfDestructInitiated;
        case StationSpeechLine::AbilityFighterSupport:
            return StaticSpeechSets::AbilityFighterSupport;
        case StationSpeechLine::AbilityCruiserSupport:
            return StaticSpeechSets::AbilityCruiserSupport;
        case StationSpeechLine::FastestRoute:
            return StaticSpeechSets::FastestRoute;
        case StationSpeechLine::SafestRoute:
            return StaticSpeechSets::SafestRoute;
        case StationSpeechLine::OnlyRoute:
            return StaticSpeechSets::OnlyRoute;
        case StationSpeechLine::ReachedDestination:
            return StaticSpeechSets::ReachedDestination;
        case StationSpeechLine::FighterSpotted:
            return StaticSpeechSets::FighterSpotted;
        case StationSpeechLine::FighterSpottedAndroid:
            return StaticSpeechSets::FighterSpottedAndroid;
        case StationSpeechLine::EscapePodStart:
            return StaticSpeechSets::EscapePodStart;
        case StationSpeechLine::EscapePodCancel:
            return StaticSpeechSets::EscapePodCancel;
        case StationSpeechLine::FinishedInMedbay:
            return StaticSpeechSets::FinishedInMedbay;
        case StationSpeechLine::FinishedInMedbayWillReturn:
            return StaticSpeechSets::FinishedInMedbayWillReturn;
        // Leaves the switch for the return below, which also catches a value outside the
        // enumeration, so there is always a template to refer to. With no default label, compilers
        // can still warn when a newly added line has no case.
        case StationSpeechLine::PowerBalanced:
            break;
    }
    return StaticSpeechSets::PowerBalanced;
}

// An asset of another type than CrewSkillAbilityBool casts to null, and HasSkill answers false for
// null, so such an asset counts as an ability the character lacks.
bool StationCrewLink::HasAbility(const InteractiveItemUser* character, const ComparableAsset* ability) const {
    return HasSkill(character, dynamic_cast<const CrewSkillAbilityBool*>(ability));
}

bool StationCrewLink::HasSkill(const InteractiveItemUser* character, const CrewSkillAbilityBool* ability) const {
    const CrewMemberData* data = DataOf(character);
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // The order matters: the three pointers are tested before the call that dereferences them.
    return ability && data && roles && roles->DoesCharacterHaveSkill(*ability, *data);
}

// Only CrewSkillAbilityFloat assets carry a boost here. For an on/off ability the cast gives null
// and the answer is 0, even if the character has that ability.
float StationCrewLink::GetBoostForSkill(const InteractiveItemUser* character, const ComparableAsset* skill) const {
    const auto* graded = dynamic_cast<const CrewSkillAbilityFloat*>(skill);
    const CrewMemberData* data = DataOf(character);
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    return graded && data && roles ? roles->GetBoostForSkill(*graded, *data) : 0.0f;
}

// The fallback is 1, unlike the 0 of GetBoostForSkill, so the two results can't be handled alike
// when there is no character.
float StationCrewLink::GetAccuracyBoost(const InteractiveItemUser* character) const {
    const CharacterAvatar* avatar = AsAvatar(character);
    return avatar ? avatar->GetAccuracyBoost() : 1.0f;
}

// A null ability gives 0, which the caller can't tell from an ability whose own index is 0.
int StationCrewLink::GetAbilityLevelIndex(const CrewSkillAbilityBool* ability) const {
    return ability ? ability->GetLevelIndex() : 0;
}

// The title goes through two steps: the ability's named text is looked up in the language
// catalogue, then processed into the displayable string. A missing ability, catalogue or text each
// gives ProcessedString::Empty(), so callers need no case of their own for a failed lookup.
ProcessedStringPtr StationCrewLink::GetAbilityTitle(const CrewSkillAbilityBool* ability) const {
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    if (!ability || !language) return ProcessedString::Empty();
    PreProcessedStringPtr text = language->GetNamedText(ability->GetTitleNamedText());
    return text ? text->GetProcessed() : ProcessedString::Empty();
}

// Queues the line with the avatar as its speaker. Without an avatar or a prioritiser the line is
// dropped, not kept for later.
void StationCrewLink::Say(InteractiveItemUser* speaker, StationSpeechLine line,
                          const std::vector<ProcessedStringPtr>& insertText) {
    CharacterAvatar* avatar = AsAvatar(speaker);
    SpeechPrioritiser* speech = SpeechPrioritiser::Instance();
    if (!avatar || !speech) return;
    // Lines without inserts use the overload that takes none, so an empty list never reaches the
    // one that expects texts to insert.
    if (insertText.empty())
        speech->RequestNewSpeech(GetTemplate(line), avatar);
    else
        speech->RequestNewSpeech(GetTemplate(line), avatar, insertText);
}

// The avatar can be const because only the animation object it points to is changed.
void StationCrewLink::SetAtStationSittingActive(InteractiveItemUser* character) {
    const CharacterAvatar* avatar = AsAvatar(character);
    if (CharacterAnimation* animation = avatar ? avatar->GetAnimation() : nullptr)
        animation->SetAtStationSittingActive();
}

// Builds a new list of base class pointers in the order the services give them, since a vector of
// CharacterAvatar pointers doesn't convert to one of InteractiveItemUser pointers. The list is the
// caller's own, the characters in it are not. Without services it is empty.
std::vector<InteractiveItemUser*> StationCrewLink::GetSpawnedCrew() const {
    std::vector<InteractiveItemUser*> crew;
    if (const SpeechCrewServices* services = SpeechCrewServices::Find())
        for (CharacterAvatar* avatar : services->GetSpawnedCrew()) crew.push_back(avatar);
    return crew;
}

// False also covers a character with no health state, so it must not be read as proof of an
// injury.
bool StationCrewLink::IsHealthNormal(const InteractiveItemUser* character) const {
    const CharacterHealthState* health = HealthOf(character);
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

// 0 stands both for no health left and for no health state at all.
float StationCrewLink::GetCurrentHealthTotal(const InteractiveItemUser* character) const {
    const CharacterHealthState* health = HealthOf(character);
    return health ? health->GetCurrentHealthTotal() : 0.0f;
}

// Answers with the health state's maximum. It is 0 for a character without one, so a caller that
// divides current health by this value must check for 0 first.
float StationCrewLink::GetStartingHealth(const InteractiveItemUser* character) const {
    const CharacterHealthState* health = HealthOf(character);
    return health ? health->GetMaxHealth() : 0.0f;
}

void StationCrewLink::Heal(InteractiveItemUser* character, float amount) {
    if (CharacterHealthState* health = HealthOf(character)) health->Heal(amount);
}

// The attach transform is handed on unchecked, null included. What is checked is that the
// character is an avatar with a movement controller.
void StationCrewLink::SetEscapePod(InteractiveItemUser* character, engine::Transform* attach) {
    if (const CharacterAvatar* avatar = AsAvatar(character))
        if (CharacterMovementController* movement = avatar->GetMovementController()) movement->SetEscapePod(attach);
}

void StationCrewLink::LeaveStation(InteractiveItemUser* character) {
    const CharacterAvatar* avatar = AsAvatar(character);
    CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    // A controller can only come from an avatar, so character is known to be non-null once the
    // first test passes. A character at no station has nothing to leave and is skipped.
    if (controller && character->GetCurrentStation())
        controller->LeaveStation(character->GetCurrentStation(), false, false);
}

// Asks the station which interaction it offers this character, makes a contract from it and gives
// that to the character's controller as an order. If the station offers none, no order is given
// and the character carries on as before.
void StationCrewLink::OrderToStation(InteractiveItemUser* character, Station* station) {
    CharacterAvatar* avatar = AsAvatar(character);
    CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    const InteractiveItem::InteractionOption* option = station ? station->GetInteraction(character) : nullptr;
    // A non-null option implies a non-null station, which is why station needs no test of its own.
    // The contract is created only once both a receiver and an option are known.
    if (controller && option) controller->GiveInteractionOrder(station->CreateContract(character, *option));
}

void StationCrewLink::ReduceCharredLook(InteractiveItemUser* character, float amount) {
    const CharacterAvatar* avatar = AsAvatar(character);
    // The clamp keeps the result from 0 to 1. From 0.5, an amount of 0.2 leaves 0.3; a further 1.0
    // would give -0.7 and is held at 0. A negative amount adds charring, up to 1.
    if (CharacterGraphics* graphics = avatar ? avatar->GetGraphics() : nullptr)
        graphics->SetCharredAmount(std::clamp(graphics->GetCharredAmount() - amount, 0.0f, 1.0f));
}

void StationCrewLink::SpawnFire(const ShipSystems* ship, const engine::Vector3& shipLocalPosition) {
    // The manager is found through the given ship, so the position must be in that same ship's
    // local space. If the ship has no manager, no fire starts.
    if (OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship)) fires->SpawnFire(shipLocalPosition);
}
