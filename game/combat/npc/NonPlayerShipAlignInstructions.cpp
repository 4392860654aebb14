/*
 * Keeps non-player ships on booked stations around the player ship while they fire, board or
 * escort. The decision instruction queues one of two follow-ups, depending on whether a slot is
 * free. The others book a slot when they run without one, steer for it frame by frame through the
 * movement behaviour, and use their time on and off the station to decide when to act and when to
 * give up. Slots come from the player ship's booking, which the ships share, so a slot taken must
 * be handed back through ReturnSlot. Boarding also has a static holder that lets one ship board at
 * a time.
 */
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/AnimationClip.h"
#include "game/combat/finders/TargetFinderBase.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/SystemDisableBeam.h"
#include "game/combat/wings/FighterWing.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/flight/npc/ChampionPlayTrickAnimation.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionAlignmentDecision);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionAlignToPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionAlignToPlayerForBoarding);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionAlignToPlayerFriendlyShip);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionAlignToPlayerSmart);

using engine::Vector3;
using Finished = InstructionBaseRunResult;
using HintType = ShipAlignmentSlotBooking::ShipAlignmentHintType;

namespace {
constexpr float kToleranceDistance = 15.0f;
// Added to the health fraction in the ship's difficulty value while it attacks from its station: a
// tagged enemy at health 0.2 then counts as 0.95.
constexpr float kOnStationModifier = 0.75f;

PlayerShipMotionControl* PlayerFlight() {
    const ShipSystems* ship = NonPlayerShipCombatInstruction::PlayerShipSystems();
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

// Inactive targets are passed over, so enemies that are listed but switched off do not hold back a
// new boarding.
bool AnyEnemyAboard() {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return false;
    for (const auto& target : manager->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (target.Get() && target->GetGameObject().IsActiveInHierarchy()) return true;
    return false;
}

// A station the ship does not have is not unmanned, so it adds no side to the wish list.
bool Unmanned(const Station* station) { return station && !station->GetOccupiedBy(); }
}  // namespace

// What the aligning behaviours share

ShipAlignmentSlotBooking* NonPlayerShipAlignInstruction::PlayerBooking() {
    // Null when there is no player ship or its booking is of another type; Book then fails and the
    // instruction that asked finishes.
    const ShipSystems* ship = PlayerShipSystems();
    return ship ? dynamic_cast<ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking()) : nullptr;
}

// An empty list books nothing, which lets the smart kind try an empty wish list first and then
// fall back on its preferences. The result overwrites m_currentBooking, so callers book only while
// they hold no slot; otherwise the earlier one would never be returned.
bool NonPlayerShipAlignInstruction::Book(const std::vector<HintType>& kinds, bool alignmentLimit) {
    ShipAlignmentSlotBooking* booking = PlayerBooking();
    if (!booking || kinds.empty()) return false;
    m_currentBooking = booking->BookShipAlignment(kinds, alignmentLimit);
    return m_currentBooking != nullptr;
}

// Does nothing without a slot, so finishing, disabling and destruction can each call it in any
// order. The pointer is dropped even when the player ship's booking is gone, so that no later
// frame steers by a stale slot.
void NonPlayerShipAlignInstruction::ReturnSlot() {
    if (!m_currentBooking) return;
    if (ShipAlignmentSlotBooking* booking = PlayerBooking()) booking->ReturnAlignment(m_currentBooking);
    m_currentBooking = nullptr;
}

// The slot's offset is in the player ship's local space, so the station turns with that ship. With
// an override only the offset's direction counts: an offset of (0, 30, 40) and a distance of 100
// give (0, 60, 80). Without a player or a slot the result is this ship's own position, and
// AlignOnStation then measures zero.
Vector3 NonPlayerShipAlignInstruction::Station(bool overrideDistance, float distance) const {
    const TargetIdentifier* player = PlayerShip();
    if (!player || !m_currentBooking) return Position();
    Vector3 offset = m_currentBooking->m_offset;
    if (overrideDistance) offset = offset.Normalized() * distance;
    return player->GetPosition() + player->GetMainTransform().TransformDirection(offset);
}

// Must be called on every frame that the ship should hold its place, because the station moves and
// turns with the player ship. The distance returned is measured to the station, not to the player
// ship, and callers compare it with their own limit for being on station.
float NonPlayerShipAlignInstruction::AlignOnStation(bool overrideDistance, float distance, float getNearDistance,
                                                    float alignStrength) const {
    const TargetIdentifier* player = PlayerShip();
    NonPlayerShipMovementBehaviour* movement = Movement();
    const Vector3 station = Station(overrideDistance, distance);
    if (player && movement)
        movement->DoAlign(station, player->GetVelocity(), kToleranceDistance, 0.0f, getNearDistance,
                          player->GetMainTransform().GetForward(),
                          {player->GetMovementController(), player->GetEvasiveness()}, false, alignStrength);
    return (station - Position()).Magnitude();
}

void NonPlayerShipAlignInstruction::SetDifficultyModifier(float amount) const {
    if (NonPlayerShip* ship = m_ship.Get()) ship->SetDifficultyModifier(amount);
}

bool NonPlayerShipAlignInstruction::PlayerStealthed() {
    const TargetIdentifier* player = PlayerShip();
    return player && player->IsStealthed();
}

bool NonPlayerShipAlignInstruction::FinderHasTarget(const engine::Handle<TargetFinderBase>& finder) const {
    const TargetFinderBase* own = finder.Get();
    // The instruction's own finder takes precedence; the ship's finder only stands in when none is
    // set.
    if (!own)
        if (const NonPlayerShip* ship = m_ship.Get()) own = ship->GetTargetFinder();
    return own && own->HasTarget();
}

// The decision

void NonPlayerShipInstructionAlignmentDecision::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_slotsToLookFor", m_slotsToLookFor);
    engine::Field(v, "m_instructionIfCanAlign", m_instructionIfCanAlign);
    engine::Field(v, "m_instructionIfNoAlign", m_instructionIfNoAlign);
    engine::Field(v, "m_wingMember", m_wingMember);
    engine::Field(v, "m_useAlignmentLimit", m_useAlignmentLimit);
}

// Aligning needs a free slot of the wanted kinds, a player who is not stealthed and a ship that
// does not lead its wing. Nothing is booked here, so another ship can still take the slot before
// the chosen instruction runs; that instruction then fails to book and finishes by itself.
NonPlayerShipInstructionBase* NonPlayerShipInstructionAlignmentDecision::Choose() const {
    FighterWingMember* member = m_wingMember.Get();
    const bool leader = member && IsWingLeader(*member);
    const TargetIdentifier* player = PlayerShip();
    const ShipSystems* ship = PlayerShipSystems();
    const auto* booking = ship ? dynamic_cast<const ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking()) : nullptr;
    const bool available = booking && booking->IsAlignmentAvailable(m_slotsToLookFor, m_useAlignmentLimit);
    if (!available || !player || player->IsStealthed() || leader) return m_instructionIfNoAlign.Get();
    return m_instructionIfCanAlign.Get();
}

// Finishes in the same frame in every case; the queued instruction does the flying. With no
// instruction set for the outcome, or no runner, nothing is queued.
InstructionBaseRunResult NonPlayerShipInstructionAlignmentDecision::Run() {
    NonPlayerShipInstructionBase* chosen = Choose();
    if (InstructionRunner* runner = m_instructionRunner.Get(); chosen && runner)
        runner->QueueAction(chosen->AsQueued(), true);
    return Finished::IsFinished;
}

// Firing from a station

void NonPlayerShipInstructionAlignToPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_maxTimeToBeNear", m_maxTimeToBeNear);
    engine::Field(v, "m_alignmentTypePreferences", m_alignmentTypePreferences);
    engine::Field(v, "m_turretsToToggle", m_turretsToToggle);
    engine::Field(v, "m_overrideDistance", m_overrideDistance);
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_getNearDistance", m_getNearDistance);
    engine::Field(v, "m_alignUntilWeaponFired", m_alignUntilWeaponFired);
    engine::Field(v, "m_numTimesToFire", m_numTimesToFire);
    engine::Field(v, "m_weaponToFire", m_weaponToFire);
    engine::Field(v, "m_disableBeam", m_disableBeam);
    engine::Field(v, "m_finishIfHasTarget", m_finishIfHasTarget);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_useAlignmentLimit", m_useAlignmentLimit);
    engine::Field(v, "m_turnOnWeaponsDistance", m_turnOnWeaponsDistance);
}

// The subscriptions last as long as the component, not one run, so DoBegin has to zero the
// counter. Shots of the turret and target changes of the beam go into the same count: one of each
// makes two.
void NonPlayerShipInstructionAlignToPlayer::Start() {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get())
        m_weaponSubscription = weapon->OnFireWeapon.Subscribe([this] { ++m_numTimesFired; });
    if (SystemDisableBeam* beam = m_disableBeam.Get())
        m_beamSubscription = beam->OnTargetChange.Subscribe([this] { ++m_numTimesFired; });
}

// The callbacks capture this component, so they have to be removed before it goes, or a later shot
// would write into a destroyed object.
void NonPlayerShipInstructionAlignToPlayer::OnDestroy() {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->OnFireWeapon.Unsubscribe(m_weaponSubscription);
    if (SystemDisableBeam* beam = m_disableBeam.Get()) beam->OnTargetChange.Unsubscribe(m_beamSubscription);
    m_weaponSubscription = m_beamSubscription = 0;
    ReturnSlot();
}

// No slot is taken here; the first Run books one, and if that fails the instruction ends with
// m_hadAlign still false, so no loss is reported.
void NonPlayerShipInstructionAlignToPlayer::DoBegin() {
    m_alignLostFor = m_timeClose = m_timeCloseTotal = 0.0f;
    m_numTimesFired = 0;
    m_hadAlign = false;
}

void NonPlayerShipInstructionAlignToPlayer::DoFinish() {
    // Raised before CleanUp, because ReturnSlot clears m_currentBooking and the listeners would be
    // handed null.
    if (m_hadAlign) OnLostAlignment.Invoke(m_currentBooking);
    CleanUp();
}

void NonPlayerShipInstructionAlignToPlayer::SetFiring(bool firing) const {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->SetIsFiring(firing);
    if (SystemDisableBeam* beam = m_disableBeam.Get()) beam->SetEnabled(firing);
}

void NonPlayerShipInstructionAlignToPlayer::CleanUp() {
    if (SystemDisableBeam* beam = m_disableBeam.Get()) beam->SetEnabled(false);
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->SetIsFiring(false);
    ReturnSlot();
    SetTurretsAttacking(m_turretsToToggle, false);
    // The modifier lives on the ship, not on the instruction, so without this reset the ship would
    // go on reporting the raised difficulty after it has left its station.
    SetDifficultyModifier(0.0f);
}

InstructionBaseRunResult NonPlayerShipInstructionAlignToPlayer::Run() {
    const TargetIdentifier* player = PlayerShip();
    if (!player) return Finished::IsFinished;
    // The slot is booked once and then kept, even while the ship is off station; only cleaning up
    // or destruction gives it back.
    if (!m_currentBooking && !Book(m_alignmentTypePreferences, m_useAlignmentLimit)) return Finished::IsFinished;
    // The longer the station has been held, the harder it is held.
    const float d = AlignOnStation(m_overrideDistance, m_distance, m_getNearDistance, m_timeClose + 1.0f);
    const float dt = FrameTime();
    bool firing = false;
    if (d < m_turnOnWeaponsDistance) {
        m_hadAlign = true;
        // Time counts faster against an evasive player, who is harder to stay beside: evasiveness
        // 0 counts 0.75 a second, 1 counts 1.75 and 4 counts 2.75. The lower bound of 0 keeps a
        // negative evasiveness out of the square root, whose NaN would make every later time
        // comparison false.
        const float rate = std::sqrt(std::max(0.0f, player->GetEvasiveness())) + 0.75f;
        // This clock restarts with each loss of the station and decides when firing may begin.
        m_timeClose += rate * dt;
        // This one keeps its value through losses and limits the whole run. Both use the
        // evasiveness rate, so a limit of 35 lasts about 47 seconds on station at evasiveness 0
        // but 20 seconds at evasiveness 1.
        m_timeCloseTotal += rate * dt;
        if (m_timeClose > c_fireAfterHeld) {
            SetTurretsAttacking(m_turretsToToggle, true);
            SetDifficultyModifier(kOnStationModifier);
            firing = true;
        }
        // Raised on each frame on station, including those before the hold is long enough to fire,
        // so listeners must expect repeats.
        OnAligned.Invoke(m_currentBooking);
    } else {
        // Also returns the align strength to 1 on the next frame; a count of 4 had brought it to
        // 5.
        m_timeClose = 0.0f;
        SetTurretsAttacking(m_turretsToToggle, false);
        SetDifficultyModifier(0.0f);
        // Only a station that was reached can be lost, so the first approach is not counted
        // against the ship, however long it takes.
        if (m_hadAlign) {
            OnLostAlignment.Invoke(m_currentBooking);
            // Not reset by regaining the station: every loss of one run counts.
            m_alignLostFor += dt;
            if (m_alignLostFor > c_maxTimeLost) {
                // The loss has just been reported above, so the flag is cleared to keep DoFinish
                // from raising the event once more.
                m_hadAlign = false;
                return Finished::IsFinished;
            }
        }
    }
    // Stealth ends the run even when m_forceKeepingAlignment is set; that flag only holds off the
    // shot count, the time limit and the target check below.
    if (player->IsStealthed()) return Finished::IsFinished;
    if (m_alignUntilWeaponFired) {
        // Follows this frame's result, so the weapon and the beam stop in the same frame in which
        // the station is lost or before the hold is complete.
        SetFiring(firing);
        // Shots take the place of time here: m_maxTimeToBeNear has no say in this mode. With
        // m_numTimesToFire at 3, the run ends on the first frame that finds three shots counted.
        if (m_numTimesFired >= m_numTimesToFire && !m_forceKeepingAlignment) return Finished::IsFinished;
    } else if (m_timeCloseTotal > m_maxTimeToBeNear && !m_forceKeepingAlignment) {
        return Finished::IsFinished;
    }
    if (m_finishIfHasTarget && !m_forceKeepingAlignment && FinderHasTarget(m_targetFinder)) return Finished::IsFinished;
    return Finished::IsStillRunning;
}

// Boarding from the flank

void NonPlayerShipInstructionAlignToPlayerForBoarding::AndroidPrefabSpawnChance::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefab", m_prefab);
    engine::Field(v, "m_chance", m_chance);
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_leftAnimator", m_leftAnimator);
    engine::Field(v, "m_rightAnimator", m_rightAnimator);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_escapeInstruction", m_escapeInstruction);
    engine::Field(v, "m_useAlignmentLimit", m_useAlignmentLimit);
    engine::Field(v, "m_releaseBoarderDelayShipAligned", m_releaseBoarderDelayShipAligned);
    engine::Field(v, "m_releaseBoarderDelayDoorsOpen", m_releaseBoarderDelayDoorsOpen);
    engine::Field(v, "m_getNearDistance", m_getNearDistance);
    engine::Field(v, "m_validAlignDistance", m_validAlignDistance);
    engine::Field(v, "m_overrideDistance", m_overrideDistance);
    engine::Field(v, "m_overrideDistanceAmount", m_overrideDistanceAmount);
    engine::Field(v, "m_startTransformsLeft", m_startTransformsLeft);
    engine::Field(v, "m_startTransformsRight", m_startTransformsRight);
    engine::Field(v, "m_validBoarderPrefabs", m_validBoarderPrefabs);
    engine::Field(v, "m_validBoarderPrefabsTougher", m_validBoarderPrefabsTougher);
    engine::Field(v, "m_consecutiveBoarderDelay", m_consecutiveBoarderDelay);
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::OnDisable() { Release(); }

void NonPlayerShipInstructionAlignToPlayerForBoarding::OnDestroy() { Release(); }

void NonPlayerShipInstructionAlignToPlayerForBoarding::Release() {
    ReturnSlot();
    // Only the holder may clear the shared handle; a waiting ship that is disabled must not end
    // another ship's turn.
    if (s_currentAlignment.Get() == this) s_currentAlignment.Reset();
    SetDifficultyModifier(0.0f);
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::DoBegin() {
    // The first ship to begin becomes the holder. Any other finds a holder that is not itself on
    // its first Run and finishes without booking a slot.
    if (!s_currentAlignment) s_currentAlignment = this;
    // The flags for released sides are deliberately absent from this reset: a door used in an
    // earlier run stays spent, and the next run must take the other flank.
    m_timeLostAlignmentFor = m_timeAlignedFor = m_timeSinceBoardersPrepped = 0.0f;
    m_numBoardersSpawned = 0;
    m_preppedBoarders = false;
}

// Boarder i starts after the door delay plus i consecutive delays. With a door delay of 2, a
// consecutive delay of 0.5 and three boarders, they start at 2, 2.5 and 3, and the doors close at
// 3.5 plus the margin, one step after the last start.
float NonPlayerShipInstructionAlignToPlayerForBoarding::DoorCloseTime() const {
    return m_releaseBoarderDelayDoorsOpen + m_consecutiveBoarderDelay * static_cast<float>(m_numBoardersSpawned) +
           c_doorCloseMargin;
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::SetDoorOpen(const engine::Handle<engine::Animator>& animator,
                                                                   bool open) {
    if (engine::Animator* a = animator.Get()) a->SetBool("DoorOpen", open);
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::QueueEscape() {
    if (InstructionRunner* runner = m_instructionRunner.Get())
        if (NonPlayerShipInstructionBase* escape = m_escapeInstruction.Get())
            runner->QueueAction(escape->AsQueued(), true);
}

bool NonPlayerShipInstructionAlignToPlayerForBoarding::Launch(engine::Template* prefab, engine::Transform& start,
                                                              float startDelay) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content || !prefab) return false;
    engine::GameObject* copy = content->Instantiate(*prefab, &start.GetGameObject());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    auto* android = avatar ? dynamic_cast<EnemyAndroidBoarderController*>(EnemyBoarderController::Of(avatar)) : nullptr;
    // Only a jetpack boarder can make the crossing. Any other copy is destroyed rather than left
    // standing at the start point, and false keeps it out of the count that sets the door time.
    if (!android) {
        engine::Log::Error("[NonPlayerShipInstructionAlignForBoarding] A boarder template makes no jetpack boarder");
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); copy && runtime) runtime->Destroy(copy);
        return false;
    }
    if (CharacterMovementController* movement = avatar->GetMovementController()) movement->UnlockMovementToDetached();
    // Detached, it rides on its start point until its jetpack run begins.
    engine::Transform& placed = copy->GetTransform();
    placed.SetParent(&start, false);
    placed.SetLocalPosition({});
    placed.SetLocalRotation(engine::Quaternion::Identity);
    // The whole party is created in one frame; the delay given to each boarder is what makes them
    // leave one after another.
    android->JetpackToEngine(startDelay);
    return true;
}

// Draws the size of the party from the difficulty's counts, fits it to the start points of one
// side and returns how many boarders were really launched, which can be fewer than drawn.
int NonPlayerShipInstructionAlignToPlayerForBoarding::SpawnBoardersAndPrepRelease(
    const std::vector<engine::Handle<engine::Transform>>& spawnTransforms) {
    const DifficultyBoarderCounts counts = NonPlayerShipServices::Get().GetBoarderCounts();
    // The bounds are inclusive but Range leaves out its upper end, hence the + 1: bounds of 2 and
    // 4 can draw 2, 3 or 4. Equal or reversed bounds give the low one without a draw.
    const auto inclusive = [](int32_t low, int32_t high) {
        return high > low ? engine::SharedRandom::Range(low, high + 1) : low;
    };
    const int drawn = std::max(0, inclusive(counts.minTotal, counts.maxTotal));
    const int drawnTougher =
        m_validBoarderPrefabsTougher.empty() ? 0 : std::max(0, inclusive(counts.minTougher, counts.maxTougher));
    // The difficulty's counts are not the ship's to choose: never more than its side's start
    // points, the tough ones taking the points after the plain ones rather than flying out of them.
    const int points = static_cast<int>(spawnTransforms.size());
    const int count = m_validBoarderPrefabs.empty() ? 0 : std::min(drawn, points);
    // With four points and draws of three plain and two tough, three plain and one tough are
    // launched; a plain draw of five fills all four points and leaves no room for tough ones.
    const int tougher = std::min(drawnTougher, points - count);
    int spawned = 0;
    for (int i = 0; i < count + tougher; ++i) {
        engine::Transform* start = spawnTransforms[static_cast<size_t>(i)].Get();
        // An unset start point loses its boarder, and the others keep the points and delays of
        // their own index.
        if (!start) continue;
        auto& list = i < count ? m_validBoarderPrefabs : m_validBoarderPrefabsTougher;
        // Never draws from an empty list: an empty plain list makes count 0, and an empty tough
        // list makes tougher 0.
        const AndroidPrefabSpawnChance& pick = RandomWeighting::GetRandomFromSet(list);
        if (Launch(pick.m_prefab, *start,
                   m_releaseBoarderDelayDoorsOpen + m_consecutiveBoarderDelay * static_cast<float>(i)))
            ++spawned;
    }
    return spawned;
}

void NonPlayerShipInstructionAlignToPlayerForBoarding::PrepareBoarders() {
    // Set whatever comes of the launch, so a run releases boarders at most once, and the door
    // clock in Run starts even if none got out.
    m_preppedBoarders = true;
    SetDifficultyModifier(kOnStationModifier);
    // The door on the side that faces the player ship: a ship on the right flank opens its left.
    switch (m_currentBooking ? m_currentBooking->m_alignmentType : HintType::CargoBayDock) {
        case HintType::Right:
            m_numBoardersSpawned = SpawnBoardersAndPrepRelease(m_startTransformsLeft);
            SetDoorOpen(m_leftAnimator, true);
            // The side is spent even when no boarder was launched from it, so a later run will not
            // book a Right slot again.
            m_releasedLeftSide = true;
            break;
        case HintType::Left:
            m_numBoardersSpawned = SpawnBoardersAndPrepRelease(m_startTransformsRight);
            SetDoorOpen(m_rightAnimator, true);
            m_releasedRightSide = true;
            break;
        // Taken without a slot or with one on neither flank: no door opens and no side is spent,
        // but the run still waits out the door time before it finishes.
        default:
            m_numBoardersSpawned = 0;
            break;
    }
}

InstructionBaseRunResult NonPlayerShipInstructionAlignToPlayerForBoarding::Run() {
    if (s_currentAlignment.Get() != this) return Finished::IsFinished;
    // Enemies already aboard call off a new party, but only until this ship has released its own;
    // after that its boarders would themselves end the run while the doors were still open.
    if (!m_preppedBoarders && AnyEnemyAboard()) return Finished::IsFinished;
    if (!m_currentBooking) {
        // Checked before the list of sides is built, since with both doors spent it would be empty
        // and the ship could never book. It is sent away on its escape instead.
        if (m_releasedLeftSide && m_releasedRightSide) {
            engine::Log::Error(
                "[NonPlayerShipInstructionAlignForBoarding] Trying to align after both sides already released.");
            QueueEscape();
            return Finished::IsFinished;
        }
        // A Left slot uses the right door and a Right slot the left one: only unspent doors.
        std::vector<HintType> wanted;
        if (!m_releasedRightSide) wanted.push_back(HintType::Left);
        if (!m_releasedLeftSide) wanted.push_back(HintType::Right);
        const ShipAlignmentSlotBooking* booking = PlayerBooking();
        if (!booking || !booking->IsAlignmentAvailable(wanted, m_useAlignmentLimit)) return Finished::IsFinished;
        if (!Book(wanted, m_useAlignmentLimit)) return Finished::IsFinished;
    }
    const float d = AlignOnStation(m_overrideDistance, m_overrideDistanceAmount, m_getNearDistance, 1.0f);
    const float dt = FrameTime();
    if (d > m_validAlignDistance) {
        // The delay before the release needs unbroken time on station; one frame outside the valid
        // distance starts it again.
        m_timeAlignedFor = 0.0f;
        m_timeLostAlignmentFor += dt;
        const PlayerShipMotionControl* flight = PlayerFlight();
        // Being off station is not enough to give up, so a slow approach goes on. It takes stealth
        // or an effective evasive manoeuvre as well.
        if (PlayerStealthed() || (flight && flight->IsEffectiveEvasiveManoeuvre())) {
            // With boarders out it waits for its doors, unless the loss lasts too long.
            if (!m_preppedBoarders || m_timeLostAlignmentFor > c_maxTimeLost) return Finished::IsFinished;
        }
    } else {
        // Only the present loss counts here, unlike in the firing kinds, which add up the losses
        // of a run.
        m_timeLostAlignmentFor = 0.0f;
        m_timeAlignedFor += dt;
        if (m_timeAlignedFor > m_releaseBoarderDelayShipAligned && !m_preppedBoarders) PrepareBoarders();
    }
    // Until the release, stealth calls the boarding off even when the ship is perfectly on
    // station. Afterwards the door clock decides.
    if (!m_preppedBoarders) return PlayerStealthed() ? Finished::IsFinished : Finished::IsStillRunning;
    // Runs on whether or not the ship is on station, so a ship that drifts off still closes its
    // doors on time.
    m_timeSinceBoardersPrepped += dt;
    if (m_timeSinceBoardersPrepped < DoorCloseTime()) return Finished::IsStillRunning;
    SetDoorOpen(m_leftAnimator, false);
    SetDoorOpen(m_rightAnimator, false);
    // With one side still unspent the ship does not leave: a later run can board again from the
    // other flank.
    if (m_releasedLeftSide && m_releasedRightSide) QueueEscape();
    return Finished::IsFinished;
}

// The escort

void NonPlayerShipInstructionAlignToPlayerFriendlyShip::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_alignmentTypePreferences", m_alignmentTypePreferences);
    engine::Field(v, "m_overrideDistance", m_overrideDistance);
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_getNearDistance", m_getNearDistance);
    engine::Field(v, "m_finishIfHasTarget", m_finishIfHasTarget);
    engine::Field(v, "m_targetFinder", m_targetFinder);
}

void NonPlayerShipInstructionAlignToPlayerFriendlyShip::DoBegin() {
    m_hadAlign = false;
    m_alignLostFor = m_timeClose = 0.0f;
}

InstructionBaseRunResult NonPlayerShipInstructionAlignToPlayerFriendlyShip::Run() {
    // The escort books without the alignment limit, so its request is made with false rather than
    // with a setting of its own.
    if (!m_currentBooking && !Book(m_alignmentTypePreferences, false)) return Finished::IsFinished;
    const ShipSystems* ship = PlayerShipSystems();
    const auto* navigation = ship ? dynamic_cast<const ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    const NavigationObject* tagged = navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
    // While the tagged object is being orbited, the escort circles that object instead of the
    // player ship. It keeps its slot, and its clocks stand still, so it takes up the station again
    // where it left off.
    if (tagged && tagged->IsBeingOrbited()) {
        if (NonPlayerShipMovementBehaviour* movement = Movement())
            movement->DoOrbit(tagged->GetGameObject().GetTransform().GetPosition(), {}, 200.0f, 350.0f, 1.0f);
    } else {
        const float d = AlignOnStation(m_overrideDistance, m_distance, m_getNearDistance, m_timeClose + 1.0f);
        if (d < 5.0f) {
            m_hadAlign = true;
            m_timeClose += FrameTime();
            // Regaining the station forgives the loss, so only one unbroken absence longer than
            // c_maxTimeLost ends the escort.
            m_alignLostFor = 0.0f;
        } else {
            m_timeClose = 0.0f;
            // An escort still on its first approach has lost nothing yet and may take as long as
            // it needs.
            if (m_hadAlign) {
                m_alignLostFor += FrameTime();
                if (m_alignLostFor > c_maxTimeLost) return Finished::IsFinished;
            }
        }
    }
    if (m_finishIfHasTarget && FinderHasTarget(m_targetFinder)) return Finished::IsFinished;
    return Finished::IsStillRunning;
}

// The smart kind

void NonPlayerShipInstructionAlignToPlayerSmart::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_maxTimeToBeNear", m_maxTimeToBeNear);
    engine::Field(v, "m_alignmentTypePreferences", m_alignmentTypePreferences);
    engine::Field(v, "m_turretsToToggle", m_turretsToToggle);
    engine::Field(v, "m_overrideDistance", m_overrideDistance);
    engine::Field(v, "m_distance", m_distance);
    engine::Field(v, "m_getNearDistance", m_getNearDistance);
    engine::Field(v, "m_alignUntilWeaponFired", m_alignUntilWeaponFired);
    engine::Field(v, "m_numTimesToFire", m_numTimesToFire);
    engine::Field(v, "m_weaponToFire", m_weaponToFire);
    engine::Field(v, "m_doFlipTrickOnAboveAlign", m_doFlipTrickOnAboveAlign);
    engine::Field(v, "m_doLongRotateAnimationOnInfrontBehind", m_doLongRotateAnimationOnInfrontBehind);
    engine::Field(v, "m_trickAnimController", m_trickAnimController);
    engine::Field(v, "m_flipTrickAnimation", m_flipTrickAnimation);
    engine::Field(v, "m_longRotateTrickAnimation", m_longRotateTrickAnimation);
}

void NonPlayerShipInstructionAlignToPlayerSmart::Start() {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get())
        m_weaponSubscription = weapon->OnFireWeapon.Subscribe([this] { ++m_numTimesFired; });
}

void NonPlayerShipInstructionAlignToPlayerSmart::OnDestroy() {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->OnFireWeapon.Unsubscribe(m_weaponSubscription);
    m_weaponSubscription = 0;
    ReturnSlot();
}

void NonPlayerShipInstructionAlignToPlayerSmart::DoBegin() {
    m_alignLostFor = m_lastDistance = m_timeClose = m_timeCloseTotal = 0.0f;
    m_numTimesFired = 0;
    m_hadAlign = false;
}

void NonPlayerShipInstructionAlignToPlayerSmart::CleanUp() {
    if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->SetIsFiring(false);
    ReturnSlot();
    SetTurretsAttacking(m_turretsToToggle, false);
    SetDifficultyModifier(0.0f);
}

// True when the ship is near the player ship on a slot of a kind that this instruction's trick
// settings cover. Without a slot it is false, whatever the last distance was.
bool NonPlayerShipInstructionAlignToPlayerSmart::IsBlockingTricks() const {
    if (!(m_lastDistance < c_trickBlockDistance) || !m_currentBooking) return false;
    const HintType kind = m_currentBooking->m_alignmentType;
    return (m_doFlipTrickOnAboveAlign && (kind == HintType::Above || kind == HintType::Below)) ||
           (m_doLongRotateAnimationOnInfrontBehind && (kind == HintType::Behind || kind == HintType::InFront));
}

// Run calls this on each frame once the hold is long enough, so CanPlayTrick is what keeps a new
// trick from being forced every frame.
void NonPlayerShipInstructionAlignToPlayerSmart::TryTrick() {
    ChampionPlayTrickAnimation* tricks = m_trickAnimController.Get();
    if (!tricks || !m_currentBooking || !tricks->CanPlayTrick()) return;
    const HintType kind = m_currentBooking->m_alignmentType;
    const std::vector<engine::AnimationClip*>* clips = nullptr;
    if (m_doFlipTrickOnAboveAlign && kind == HintType::Above)
        clips = &m_flipTrickAnimation;
    else if (m_doLongRotateAnimationOnInfrontBehind && (kind == HintType::Behind || kind == HintType::InFront))
        clips = &m_longRotateTrickAnimation;
    // An empty clip list has to stop here, because a range from 0 to 0 holds no index to pick.
    if (!clips || clips->empty()) return;
    tricks->ForceTrick((*clips)[engine::SharedRandom::Range(0, static_cast<int32_t>(clips->size()))]);
}

// Asks for the sides whose guns nobody mans. With only the left and rear stations empty and the
// flip trick off, the list is Left, Behind, Above. With all stations manned it can be empty, and
// Run then falls back on the set preferences.
std::vector<HintType> NonPlayerShipInstructionAlignToPlayerSmart::WishList() const {
    std::vector<HintType> wish;
    const ShipSystems* ship = PlayerShipSystems();
    if (const ShipStations* stations = ship ? ship->GetShipStations() : nullptr) {
        if (Unmanned(stations->GetFrontWeaponStation())) wish.insert(wish.end(), {HintType::InFront, HintType::Below});
        if (Unmanned(stations->GetLeftWeaponStation())) wish.push_back(HintType::Left);
        if (Unmanned(stations->GetRightWeaponStation())) wish.push_back(HintType::Right);
        if (Unmanned(stations->GetRearWeaponStation())) wish.insert(wish.end(), {HintType::Behind, HintType::Above});
    }
    // Added whoever is at the guns, so with the flip trick on the list is never empty; Above and
    // Below may then appear twice.
    if (m_doFlipTrickOnAboveAlign) wish.insert(wish.end(), {HintType::Above, HintType::Below});
    return wish;
}

InstructionBaseRunResult NonPlayerShipInstructionAlignToPlayerSmart::Run() {
    const TargetIdentifier* player = PlayerShip();
    if (!player) return Finished::IsFinished;
    // The order matters: a slot on an unguarded side is tried first, the set preferences only if
    // that fails, and the run ends if neither can be booked.
    if (!m_currentBooking && !Book(WishList(), false) && !Book(m_alignmentTypePreferences, false))
        return Finished::IsFinished;
    // Measured to the player ship and kept for IsBlockingTricks, whereas the distance used below
    // is measured to the station.
    m_lastDistance = (player->GetPosition() - Position()).Magnitude();
    const float d = AlignOnStation(m_overrideDistance, m_distance, m_getNearDistance, m_timeClose + 1.0f);
    const float dt = FrameTime();
    bool firing = false;
    if (d < c_onStationDistance) {
        m_hadAlign = true;
        // Plain seconds, without the evasiveness rate of the other firing kind, so an evasive
        // player does not shorten the hold before firing.
        m_timeClose += dt;
        m_timeCloseTotal += dt;
        if (m_timeClose > NonPlayerShipInstructionAlignToPlayer::c_fireAfterHeld) {
            SetTurretsAttacking(m_turretsToToggle, true);
            SetDifficultyModifier(kOnStationModifier);
            firing = true;
            TryTrick();
        }
    } else {
        m_timeClose = 0.0f;
        SetTurretsAttacking(m_turretsToToggle, false);
        if (m_hadAlign) {
            // Never cleared on regaining the station: with a limit of 5, losses of 3 and 2.5
            // seconds in one run would together end it.
            m_alignLostFor += dt;
            if (m_alignLostFor > NonPlayerShipInstructionAlignToPlayer::c_maxTimeLost) return Finished::IsFinished;
        }
        SetDifficultyModifier(0.0f);
    }
    if (player->IsStealthed()) return Finished::IsFinished;
    if (m_alignUntilWeaponFired) {
        if (ShipTurretWeapon* weapon = m_weaponToFire.Get()) weapon->SetIsFiring(firing);
        // In this mode only the shot count, stealth or lost time ends the run once a slot is held;
        // time on station has no limit.
        if (m_numTimesFired >= m_numTimesToFire) return Finished::IsFinished;
    } else if (m_timeCloseTotal > m_maxTimeToBeNear) {
        // Only time on station is in this total, so neither the approach nor a loss uses up the
        // run.
        return Finished::IsFinished;
    }
    return Finished::IsStillRunning;
}
