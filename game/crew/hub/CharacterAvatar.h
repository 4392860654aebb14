// A character's hub: a reference to each of its components, the crew member record it stands for
// and the few numbers derived from that record (repair speed, gunnery accuracy, resistances,
// walking speed). Whatever has a character in hand reaches its queue, movement, health and
// animation through it. The component references are scene data; the hub owns only its slowdown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "game/crew/hub/AbilitySlowdown.h"
#include "game/ship/interaction/InteractiveItemUser.h"

class CharacterAnimation;
class CharacterDefibrillatorPack;
class CharacterFireController;
class CharacterGraphics;
class CharacterHealthState;
class CharacterInMissionController;
class CharacterInstructionBase;
class CharacterItemCarrier;
class CharacterMovementController;
class CharacterOutlines;
class CharacterPhasePistolAttack;
class CharacterRepairer;
class CharacterTrigger;
class CrewEquipmentSetUp;
class CrewMemberData;
class CrewSkillAbilityFloat;
class EnemyBoarderController;
class FlashManager;
class InstructionRunner;
class InteractiveItem;
class OnBoardTarget;
class OnBoardTargetFinder;
class OnBoardTargetFinderFieldOfView;
class ShipTraversableAirlock;
class SoftAvoider;
class TractorBeamGrabbableObject;
class UISelectable;

// Which away-team members a group selection takes (the mission hub's selection groups).
enum class SelectGroupType : int32_t { NoneOrSingle = 0, Group01 = 1, Group12 = 2, Group02 = 3, All = 4 };

class CharacterAvatar : public InteractiveItemUser {
public:
    CharacterAvatar();
    ~CharacterAvatar() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    InstructionRunner* GetInstructionRunner() const;
    CharacterMovementController* GetMovementController() const;
    CharacterAnimation* GetAnimation() const;
    UISelectable* GetSelectable() const;
    CharacterInMissionController* GetInMissionController() const;
    CharacterOutlines* GetOutlines() const;
    CharacterHealthState* GetHealthState() const;
    OnBoardTargetFinder* GetTargetFinder() const;
    OnBoardTargetFinderFieldOfView* GetOnBoardTargetFinderFOV() const;
    // The brain of a boarder; none on crew and passengers.
    EnemyBoarderController* GetEnemyBoarderController() const;
    // The colour flashes of the character's renderers (on its graphics, below the hub).
    FlashManager* GetFlashManager() const;
    CharacterFireController* GetFireController() const;
    CharacterPhasePistolAttack* GetPhasePistolAttack() const;
    CharacterDefibrillatorPack* GetDefibrillator() const;
    // What the tractor beam grabs while the character floats in space.
    TractorBeamGrabbableObject* GetTractorBeamGrabbable() const;
    // The character's own on-board target (its square on the tactical grid, what enemies aim at).
    OnBoardTarget* GetSelfTarget() const;
    CrewMemberData* GetCrewMemberData() const { return m_memberData; }
    PositionConverter* GetPositionConverter() const override;
    InteractiveItem* GetHealInteraction() const;
    SoftAvoider* GetSoftAvoider() const;
    bool IsPlayerControlled() const { return m_isPlayerControlled; }
    CharacterTrigger* GetCharacterTrigger() const;
    CharacterGraphics* GetGraphics() const;
    AbilitySlowdown* GetAbilitySlowdown() const { return m_abilitySlowdown.get(); }
    float GetRepairSpeedBoost() const { return m_repairSpeedBoostTotal; }
    float GetAccuracyBoost() const { return m_accuracyBoostTotal; }
    bool GetUseRepairHolster() const { return m_useRepairHolster; }
    int32_t GetSelectGroupIndex() const { return m_selectGroupIndex; }
    void SetSelectGroupIndex(int32_t index) { m_selectGroupIndex = index; }

    // The ship's side of the hub.
    Station* GetCurrentStation() const override;
    void ClearActionProgress() override;
    // A station's finished contract seats the character through its in-mission controller.
    void EnterStation(Station* station, bool immediate, InteractionPosition* ip) override;
    // Repairs and gear go through the hub's repairer and the character's hands.
    InteractiveItemRepairer* GetRepairer() override;
    CarryableItemCarrier* GetCarrier() override;
    // The hands, from the scene data or else found beside the hub; none on characters without any.
    CharacterItemCarrier* GetItemCarrier() const;
    // The hub behind a user the ship hands back; none for anything else.
    static CharacterAvatar* From(InteractiveItemUser* user) { return dynamic_cast<CharacterAvatar*>(user); }

    // Binds the record (which outlives the character: the crew roster owns it), dresses the
    // character as it says (when it has graphics) and works out the stats from it.
    void SetUpFromMemberData(CrewMemberData& memberData);
    void SetUpForCrewMemberDataNoGear(CrewMemberData& memberData);
    void SetUpForCrewMemberDataNoGearNoAppearance(CrewMemberData& memberData);
    // Factors from gear multiply, sums add; the record must be bound (an error is logged otherwise).
    void CalculateStats();

    // An idle character goes before a busy one; otherwise the greater total experience, a tie to self.
    bool TakesEscapePodPriorityOver(const CharacterAvatar& other) const;
    // Queues the crossing just before `subActionOf` (nothing when that is no longer queued), or
    // with no such instruction as the only order.
    void TraverseAirlock(ShipTraversableAirlock* airlock, CharacterInstructionBase* subActionOf);
    void TraverseAirlock(ShipTraversableAirlock* airlock) override { TraverseAirlock(airlock, nullptr); }
    bool CanSelect() const;
    bool IsPartOfSelectGroup(SelectGroupType group) const;

    void ResetTimeSinceOrderGiven() { m_timeSinceOrderGiven = 0.0f; }
    // Adds the frame's scaled time step.
    void UpdateTimeSinceOrderGiven();
    void UpdateTimeSinceOrderGiven(float deltaTime) { m_timeSinceOrderGiven += deltaTime; }
    float GetTimeSinceOrderGiven() const { return m_timeSinceOrderGiven; }
    // Within this radius a character left alone answers enemies by itself.
    float GetDefensiveRadius() const;

    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<CharacterMovementController> m_characterMovement;
    engine::Handle<CharacterAnimation> m_characterAnimation;
    engine::Handle<UISelectable> m_selectableItem;
    engine::Handle<CharacterInMissionController> m_inMissionController;
    // The component references below are scene data; one a hand-built character leaves unset is
    // taken from the hub's own object on first use.
    mutable engine::Handle<CharacterOutlines> m_characterOutlines;
    engine::Handle<CharacterHealthState> m_healthState;
    CrewMemberData* m_memberData = nullptr;
    mutable engine::Handle<OnBoardTargetFinder> m_targetFinder;
    mutable engine::Handle<OnBoardTargetFinderFieldOfView> m_onBoardTargetFinderFOV;
    mutable engine::Handle<EnemyBoarderController> m_enemyBoarderController;
    engine::Handle<PositionConverter> m_positionConverter;
    mutable engine::Handle<FlashManager> m_flashManagerMain;
    // Design data: the graded skill whose boost scales on-board defence.
    CrewSkillAbilityFloat* m_onboardDefenseSkill = nullptr;
    mutable engine::Handle<CharacterFireController> m_fireController;
    mutable engine::Handle<CharacterPhasePistolAttack> m_phasePistolAttack;
    mutable engine::Handle<CharacterDefibrillatorPack> m_defibrillator;
    // Named after the crew member, so the beam panel shows who it holds.
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamGrabbable;
    engine::Handle<InteractiveItem> m_healInteractive;
    mutable engine::Handle<TractorBeamGrabbableObject> m_tractorBeamObject;
    engine::Handle<SoftAvoider> m_softAvoider;
    bool m_isPlayerControlled = false;
    engine::Handle<CharacterTrigger> m_characterTrigger;
    engine::Handle<CharacterGraphics> m_characterGraphics;
    std::unique_ptr<AbilitySlowdown> m_abilitySlowdown;
    std::unique_ptr<CharacterRepairer> m_repairer;
    // The clothing-only gear shown by SetUpForCrewMemberDataNoGear; the graphics point at it.
    std::unique_ptr<CrewEquipmentSetUp> m_gearShownWithoutGear;
    mutable engine::Handle<CharacterItemCarrier> m_itemCarrier;
    mutable engine::Handle<OnBoardTarget> m_thisOnBoardTarget;
    float m_repairSpeedBoostTotal = 1.0f;
    float m_accuracyBoostTotal = 1.0f;
    bool m_useRepairHolster = false;
    float m_timeSinceOrderGiven = 0.0f;
    int32_t m_selectGroupIndex = -1;

private:
    void NameTractorBeamGrabbable();
};
