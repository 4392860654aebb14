/*
 * Joins the parts of one character behind a single component: other code asks it for the runner,
 * movement, health and so on, and gets null where a part is missing. A set-up call stores a
 * pointer to the crew record, after which CalculateStats combines the record's gear and base
 * values. The repair and accuracy results stay here, while the others go to the health state and
 * the movement controller. Further methods answer questions about the character as it stands, such
 * as whether it can be selected or how wide an area it defends.
 */
#include "game/crew/hub/CharacterAvatar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/equipment/CharacterDefibrillatorPack.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/FlashManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/instructions/CharacterInstructionTraverseAirlock.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/equipment/CharacterRepairer.h"
#include "game/crew/hub/CharacterTrigger.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/crew/movement/SoftAvoider.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(CharacterAvatar);

CharacterAvatar::CharacterAvatar()
    : m_abilitySlowdown(std::make_unique<AbilitySlowdown>()), m_repairer(std::make_unique<CharacterRepairer>(*this)) {}
// Destroying a unique_ptr needs the full type it holds, so the destructor is defined here, where
// the owned types are complete.
CharacterAvatar::~CharacterAvatar() = default;

// The crew record and the totals worked out from it are not visited; the set-up calls fill them.
void CharacterAvatar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_characterMovement", m_characterMovement);
    engine::Field(v, "m_characterAnimation", m_characterAnimation);
    engine::Field(v, "m_selectableItem", m_selectableItem);
    engine::Field(v, "m_inMissionController", m_inMissionController);
    engine::Field(v, "m_characterOutlines", m_characterOutlines);
    engine::Field(v, "m_healthState", m_healthState);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_onBoardTargetFinderFOV", m_onBoardTargetFinderFOV);
    engine::Field(v, "m_enemyBoarderController", m_enemyBoarderController);
    engine::Field(v, "m_positionConverter", m_positionConverter);
    engine::Field(v, "m_flashManagerMain", m_flashManagerMain);
    engine::Field(v, "m_onboardDefenseSkill", m_onboardDefenseSkill);
    engine::Field(v, "m_fireController", m_fireController);
    engine::Field(v, "m_phasePistolAttack", m_phasePistolAttack);
    engine::Field(v, "m_defibrillator", m_defibrillator);
    engine::Field(v, "m_tractorBeamGrabbable", m_tractorBeamGrabbable);
    engine::Field(v, "m_healInteractive", m_healInteractive);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_softAvoider", m_softAvoider);
    engine::Field(v, "m_isPlayerControlled", m_isPlayerControlled);
    engine::Field(v, "m_characterTrigger", m_characterTrigger);
    engine::Field(v, "m_characterGraphics", m_characterGraphics);
    engine::Field(v, "m_itemCarrier", m_itemCarrier);
    engine::Field(v, "m_thisOnBoardTarget", m_thisOnBoardTarget);
}

// The animation receives a raw pointer to a record that this hub owns, so it must not use it once
// the hub is gone.
void CharacterAvatar::Awake() {
    // The animation scales its playback by this character's slowdown unless the scene gave it another.
    if (CharacterAnimation* animation = m_characterAnimation.Get(); animation && !animation->GetAbilitySlowdown())
        animation->SetAbilitySlowdown(m_abilitySlowdown.get());
}

// These getters answer the reference as it was set and do not search for a missing part, so
// callers have to expect null.
InstructionRunner* CharacterAvatar::GetInstructionRunner() const { return m_instructionRunner.Get(); }
CharacterMovementController* CharacterAvatar::GetMovementController() const { return m_characterMovement.Get(); }
CharacterAnimation* CharacterAvatar::GetAnimation() const { return m_characterAnimation.Get(); }
UISelectable* CharacterAvatar::GetSelectable() const { return m_selectableItem.Get(); }
CharacterInMissionController* CharacterAvatar::GetInMissionController() const { return m_inMissionController.Get(); }

// Without an in-mission controller the request is dropped and the caller is not told.
void CharacterAvatar::EnterStation(Station* station, bool immediate, InteractionPosition* ip) {
    if (CharacterInMissionController* controller = GetInMissionController())
        controller->EnterStation(station, immediate, ip);
}
InteractiveItemRepairer* CharacterAvatar::GetRepairer() { return m_repairer.get(); }

CarryableItemCarrier* CharacterAvatar::GetCarrier() { return GetItemCarrier(); }

// Searches this object the first time and keeps the result in a handle, which even this const
// getter may fill.
CharacterItemCarrier* CharacterAvatar::GetItemCarrier() const {
    if (!m_itemCarrier) m_itemCarrier = GetComponent<CharacterItemCarrier>();
    return m_itemCarrier.Get();
}

CharacterHealthState* CharacterAvatar::GetHealthState() const { return m_healthState.Get(); }

namespace {
// A reference the scene left unset is looked for once on the hub's object; a character without
// that part keeps asking, as cheaply as the callers used to.
template <class T>
T* OwnOr(engine::Handle<T>& reference, const engine::Component& hub) {
    // A search that finds nothing leaves the handle empty, so the next call searches again and a
    // part added later is still found.
    if (!reference) reference = hub.GetComponent<T>();
    return reference.Get();
}
}  // namespace

CharacterOutlines* CharacterAvatar::GetOutlines() const { return OwnOr(m_characterOutlines, *this); }
OnBoardTargetFinder* CharacterAvatar::GetTargetFinder() const { return OwnOr(m_targetFinder, *this); }
OnBoardTargetFinderFieldOfView* CharacterAvatar::GetOnBoardTargetFinderFOV() const {
    return OwnOr(m_onBoardTargetFinderFOV, *this);
}
EnemyBoarderController* CharacterAvatar::GetEnemyBoarderController() const {
    return OwnOr(m_enemyBoarderController, *this);
}
FlashManager* CharacterAvatar::GetFlashManager() const { return OwnOr(m_flashManagerMain, *this); }
CharacterFireController* CharacterAvatar::GetFireController() const { return OwnOr(m_fireController, *this); }
CharacterPhasePistolAttack* CharacterAvatar::GetPhasePistolAttack() const { return OwnOr(m_phasePistolAttack, *this); }
CharacterDefibrillatorPack* CharacterAvatar::GetDefibrillator() const { return OwnOr(m_defibrillator, *this); }
TractorBeamGrabbableObject* CharacterAvatar::GetTractorBeamGrabbable() const {
    return OwnOr(m_tractorBeamObject, *this);
}

OnBoardTarget* CharacterAvatar::GetSelfTarget() const {
    if (!m_thisOnBoardTarget) m_thisOnBoardTarget = GetComponent<OnBoardTarget>();
    return m_thisOnBoardTarget.Get();
}
// From here to GetGraphics there is no search on the hub's object: a reference that was not set
// stays null.
PositionConverter* CharacterAvatar::GetPositionConverter() const { return m_positionConverter.Get(); }
InteractiveItem* CharacterAvatar::GetHealInteraction() const { return m_healInteractive.Get(); }
SoftAvoider* CharacterAvatar::GetSoftAvoider() const { return m_softAvoider.Get(); }
CharacterTrigger* CharacterAvatar::GetCharacterTrigger() const { return m_characterTrigger.Get(); }
CharacterGraphics* CharacterAvatar::GetGraphics() const { return m_characterGraphics.Get(); }

// Null means either that the character is at no station or that it has no in-mission controller;
// callers cannot tell the two apart.
Station* CharacterAvatar::GetCurrentStation() const {
    CharacterInMissionController* controller = m_inMissionController.Get();
    return controller ? controller->GetCurrentStation() : nullptr;
}

void CharacterAvatar::ClearActionProgress() {
    if (CharacterInMissionController* controller = m_inMissionController.Get())
        controller->SetCurrentActionProgress(0.0f, false, std::nullopt);
}

// Only a pointer to the record is kept, so the record has to outlive its use here. It is stored
// first because both the naming and the stats read it from the member.
void CharacterAvatar::SetUpFromMemberData(CrewMemberData& memberData) {
    m_memberData = &memberData;
    if (CharacterGraphics* graphics = m_characterGraphics.Get()) graphics->SetFromMemberData(memberData);
    NameTractorBeamGrabbable();
    CalculateStats();
}

// Does nothing until both the grabbable object and the record are there. The full name is
// converted from UTF-8 to UTF-16 for the string it is wrapped in.
void CharacterAvatar::NameTractorBeamGrabbable() {
    TractorBeamGrabbableObject* grabbable = m_tractorBeamGrabbable.Get();
    if (grabbable && m_memberData)
        grabbable->SetObjectName(ProcessedString::Make(engine::Utf16::FromUtf8(m_memberData->GetFullName())));
}

void CharacterAvatar::SetUpForCrewMemberDataNoGear(CrewMemberData& memberData) {
    m_memberData = &memberData;
    if (CharacterGraphics* graphics = m_characterGraphics.Get()) {
        // A gear set of our own with only the clothing: the record keeps its gear untouched.
        auto shown = std::make_unique<CrewEquipmentSetUp>();
        using Type = CrewEquipmentCatalogueItem::CrewEquipmentType;
        // A record without gear, or without clothing in it, is allowed: the shown set then holds
        // only the four entries added below.
        CrewEquipmentSetUp* worn = CrewEquipmentSetUp::From(memberData.GetEquipment());
        if (CrewEquipmentCatalogueItem* clothing = worn ? worn->GetItem(Type::Clothing) : nullptr)
            shown->SetItem(clothing, worn->GetVariantIndex(Type::Clothing));
        for (const char* none : {"CrewEquipment_Boots_None", "CrewEquipment_Headgear_None", "CrewEquipment_Gloves_None",
                                 "CrewEquipment_Holster_None"})
            shown->SetItem(std::string(none), 0);
        graphics->SetFromEquipment(shown.get());
        // The graphics were given a raw pointer, so the set has to live on in this member; moving
        // the unique_ptr leaves the set's address unchanged. Storing it only now also keeps the
        // set shown before alive until the graphics have been handed the new one.
        m_gearShownWithoutGear = std::move(shown);
        graphics->SetFromAppearanceSetUp(CharacterAppearanceSetUp::From(memberData.GetAppearance()));
    }
    // The stats count the record's real gear.
    CalculateStats();
}

// Leaves the graphics untouched: only the name and the stats follow the new record.
void CharacterAvatar::SetUpForCrewMemberDataNoGearNoAppearance(CrewMemberData& memberData) {
    m_memberData = &memberData;
    NameTractorBeamGrabbable();
    CalculateStats();
}

// Works out the totals from scratch, so it can be called again after a change of gear without
// boosts piling up. Percentage boosts multiply, while armour and resistances add up.
void CharacterAvatar::CalculateStats() {
    m_repairSpeedBoostTotal = 1.0f;
    m_accuracyBoostTotal = 1.0f;
    m_useRepairHolster = false;
    // The repair and accuracy totals have already gone back to neutral here, but the health state
    // and the movement controller keep the values they were last given.
    if (!m_memberData) {
        engine::Log::Error("CalculateStats without a crew member record", this);
        return;
    }
    float speed = 1.0f;
    float armour = 0.0f;
    float vacuum = 0.0f;
    float radiation = 0.0f;
    float onboardCombat = 1.0f;
    bool gravity = false;
    if (CrewEquipmentSetUp* equipment = CrewEquipmentSetUp::From(m_memberData->GetEquipment())) {
        for (const CrewEquipmentCatalogueItem* item : equipment->GetAllItems()) {
            if (!item) continue;
            m_repairSpeedBoostTotal *= 1.0f + item->GetRepairSpeedBoost();
            m_accuracyBoostTotal *= 1.0f + item->GetGunneryAccuracyBoost();
            onboardCombat *= 1.0f + item->GetOnBoardCombatBoost();
            // Boosts compound: items giving 0.1 and 0.2 make 1.1 * 1.2 = 1.32, not 1.3. The base
            // movement speed is multiplied in after the loop.
            speed *= 1.0f + item->GetSpeedBoost();
            armour += static_cast<float>(item->GetArmorValue());
            radiation += static_cast<float>(item->GetRadiationResistanceValue());
            vacuum += static_cast<float>(item->GetVacuumResistanceValue());
            // One item that provides gravity is enough, and later items cannot switch it off
            // again.
            gravity = gravity || item->ProvidesGravity();
            // A repair boost from clothing or boots counts towards the total but does not set the
            // flag; only a holster item with a boost above 0 does.
            if (item->GetRepairSpeedBoost() > 0.0f &&
                item->GetCrewEquipmentType() == CrewEquipmentCatalogueItem::CrewEquipmentType::HolsterItem)
                m_useRepairHolster = true;
        }
    }
    // The base values are added outside the gear block, so a character without an equipment set
    // still gets them.
    armour += static_cast<float>(m_memberData->GetBaseDefenseValue());
    speed *= m_memberData->GetBaseMovementSpeed();
    vacuum += static_cast<float>(m_memberData->GetBaseOxygenValue());
    radiation += static_cast<float>(m_memberData->GetBaseRadiationResist());

    if (CharacterHealthState* health = m_healthState.Get()) {
        // Without a role catalogue or an onboard defence skill this stays 0, and the combat value
        // passed on is then 0 whatever the gear gives.
        float boost = 0.0f;
        if (const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance(); roles && m_onboardDefenseSkill)
            boost = roles->GetBoostForSkill(*m_onboardDefenseSkill, *m_memberData);
        health->SetDefenseStats(armour, radiation, vacuum, onboardCombat * boost);
    }
    if (CharacterMovementController* movement = m_characterMovement.Get()) movement->SetSpeedMultiplier(speed, gravity);
}

namespace {
// A missing record or role counts as no experience, so a character without a record can still be
// compared.
int32_t TotalXP(const CrewMemberData* record) {
    if (!record) return 0;
    int32_t total = 0;
    if (const CrewMemberRoleData* primary = record->GetRolePrimary()) total += primary->GetXP();
    if (const CrewMemberRoleData* secondary = record->GetRoleSecondary()) total += secondary->GetXP();
    return total;
}

// A character without a runner has nothing to carry out and counts as idle.
bool IsIdle(const CharacterAvatar& character) {
    const InstructionRunner* runner = character.GetInstructionRunner();
    return !runner || runner->IsIdle();
}
}  // namespace

// Being idle decides first: an idle character with 10 XP goes ahead of a busy one with 500.
// Experience counts only when both are idle or both are busy. On equal experience each takes
// priority over the other, so this is no strict ordering and must not be used as a sort
// comparison.
bool CharacterAvatar::TakesEscapePodPriorityOver(const CharacterAvatar& other) const {
    const bool selfIdle = IsIdle(*this);
    const bool otherIdle = IsIdle(other);
    if (selfIdle != otherIdle) return selfIdle;
    return TotalXP(m_memberData) >= TotalXP(other.m_memberData);
}

// Given a parent instruction, the traversal is queued as a sub-action of it; otherwise it is
// queued as an action of its own. Without a runner nothing happens.
void CharacterAvatar::TraverseAirlock(ShipTraversableAirlock* airlock, CharacterInstructionBase* subActionOf) {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (!runner) return;
    auto instruction = MakeInstruction<CharacterInstructionTraverseAirlock>(this, airlock);
    if (subActionOf)
        runner->QueueSubAction(std::move(instruction), subActionOf);
    else
        runner->QueueAction(std::move(instruction), true);
}

// The movement mode rules a character out before its health is looked at. A missing movement
// controller or health state does not stand in the way, but any health state other than normal
// does, so neither an incapacitated nor a dead character can be selected.
bool CharacterAvatar::CanSelect() const {
    if (const CharacterMovementController* movement = m_characterMovement.Get()) {
        const auto mode = movement->GetCurrentMovementMode();
        if (mode == CharacterMovementController::MovementMode::EscapePod ||
            mode == CharacterMovementController::MovementMode::ExternalLoose)
            return false;
    }
    const CharacterHealthState* health = m_healthState.Get();
    return !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

// Each pair group accepts two of the indices 0 to 2: index 1 belongs to Group01 and Group12 but
// not to Group02. All accepts whatever the index is.
bool CharacterAvatar::IsPartOfSelectGroup(SelectGroupType group) const {
    switch (group) {
        case SelectGroupType::Group01:
            return m_selectGroupIndex == 0 || m_selectGroupIndex == 1;
        case SelectGroupType::Group12:
            return m_selectGroupIndex == 1 || m_selectGroupIndex == 2;
        case SelectGroupType::Group02:
            return m_selectGroupIndex == 0 || m_selectGroupIndex == 2;
        case SelectGroupType::All:
            return true;
        case SelectGroupType::NoneOrSingle:
            return false;
    }
    // Reached only by a value that matches none of the cases above.
    return false;
}

void CharacterAvatar::UpdateTimeSinceOrderGiven() {
    UpdateTimeSinceOrderGiven(static_cast<float>(engine::Time::DeltaTime()));
}

// Grows with the time since the last order: nothing before 2 s, then a flat 7.5 until 5 s. From
// there it jumps to 2 * 5 + 7.5 = 17.5 and climbs by 2 each second, so 10 s gives 27.5, with no
// upper limit here.
float CharacterAvatar::GetDefensiveRadius() const {
    const float t = m_timeSinceOrderGiven;
    if (t < 2.0f) return 0.0f;
    if (t < 5.0f) return 7.5f;
    return 2.0f * t + 7.5f;
}
