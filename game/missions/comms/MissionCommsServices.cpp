/*
 * Answers the comms station's questions about areas, routes, targets and the player's ship, and
 * turns its orders into flight instructions. Each call looks up the manager it needs afresh and
 * keeps no pointer to it, so calls may come before a mission is loaded or after it is gone. When
 * something is missing, a query gives null, zero, false, an empty list or the base class's answer,
 * and an order does nothing. Flight orders all go through PlayerShip and Navigation, which find
 * the current ship on every call.
 */
#include "game/missions/comms/MissionCommsServices.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/AutomaticTagging.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/alignment/NavigationInstructionAlignToHackableObject.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishWormhole.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartWormhole.h"
#include "game/flight/navigation/NavigationInstructionFlyInDirection.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/frame/startup/GameModeData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/hacking/HackableNavigationObject.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionCommsServices);

namespace {

// Areas pass through the ship as opaque keys; the mission's own are its AreaData.
AreaData* Area(CommsArea area) { return const_cast<AreaData*>(static_cast<const AreaData*>(area)); }

// Null both when there is no mission manager and when the manager has no current mission, so
// callers need only one check.
const MissionData* CurrentMission() {
    const MissionManager* manager = MissionManager::Instance();
    return manager ? manager->GetCurrentMission() : nullptr;
}

// Searches the object that the component sits on, so any component of a ship will do, the
// controller itself included.
NonPlayerShipStandardAIPlaylist* Controller(engine::Component* ship) {
    return ship ? ship->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>() : nullptr;
}

}  // namespace

void MissionCommsServices::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_hackCodeBank", m_hackCodeBank); }

// Without difficulty settings the base class decides, and its answer is passed on as it is. The
// lower limit of one applies only to the table's answer: 0 codes of 4 digits becomes 1 code of 4
// digits.
HackCodeSettings MissionCommsServices::GetCodeSettings(int codeDifficulty, bool oneLine, int customLength) const {
    const GameDifficultySettingsBase* settings = MissionManager::DifficultySettings();
    if (!settings) return CommsServices::GetCodeSettings(codeDifficulty, oneLine, customLength);
    const GameDifficultySettingsBase::HackCodeAnswer answer =
        settings->GetHackCodeSettings(codeDifficulty, oneLine, customLength);
    // A table that answers no codes or no digits would make a console nobody can open.
    return {std::max(1, static_cast<int>(answer.m_numCodes)), std::max(1, static_cast<int>(answer.m_length))};
}

CommsArea MissionCommsServices::GetCurrentArea() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

CommsArea MissionCommsServices::GetTargetArea() const {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives ? objectives->GetTargetArea() : nullptr;
}

// The null test must come before the cast key is used. The cast itself checks nothing, so an area
// passed in must be one that this class handed out.
bool MissionCommsServices::IsDisconnectedArea(CommsArea area) const { return area && Area(area)->IsDisconnectedArea(); }

bool MissionCommsServices::CurrentAreaBlocksCallIns() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    return current && current->BlocksCallInSkills();
}

// Gives the area returned by the route search, or null if the manager or either end is missing.
// The search insists on a jump count, which is dropped here.
CommsArea MissionCommsServices::GetFastestRouteNext(CommsArea from, CommsArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    int jumps = 0;
    return areas && from && to ? areas->GetFastestRoute(Area(from), Area(to), jumps) : nullptr;
}

CommsArea MissionCommsServices::GetSafestRouteNext(CommsArea from, CommsArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    int jumps = 0;
    return areas && from && to ? areas->GetSafestRoute(Area(from), Area(to), jumps) : nullptr;
}

// Runs the same search as GetSafestRouteNext but keeps the count instead of the area. The count
// starts at 0, so 0 is also the answer when the manager or either end is missing.
int MissionCommsServices::GetSafestRouteJumps(CommsArea from, CommsArea to) const {
    const AreaManager* areas = AreaManager::Instance();
    int jumps = 0;
    if (areas && from && to) areas->GetSafestRoute(Area(from), Area(to), jumps);
    return jumps;
}

// The area's text is UTF-8 and the interface's strings are UTF-16, so each of the three name
// methods converts it. They differ only in the format they ask the area for.
ProcessedStringPtr MissionCommsServices::GetAreaFullName(CommsArea area) const {
    if (!area) return nullptr;
    return ProcessedString::Make(engine::Utf16::FromUtf8(Area(area)->GetFullNameFormattedInline()));
}

ProcessedStringPtr MissionCommsServices::GetAreaShortName(CommsArea area) const {
    if (!area) return nullptr;
    return ProcessedString::Make(engine::Utf16::FromUtf8(Area(area)->GetFullNameFormattedInlineShortForm()));
}

ProcessedStringPtr MissionCommsServices::GetAreaTwoLineName(CommsArea area) const {
    if (!area) return nullptr;
    return ProcessedString::Make(engine::Utf16::FromUtf8(Area(area)->GetFullNameFormattedTwoLine()));
}

// Keeps the mission's own order. The keys are plain pointers to the mission's areas and own
// nothing, so they must not be kept beyond the mission data.
std::vector<CommsArea> MissionCommsServices::GetMissionAreas() const {
    std::vector<CommsArea> out;
    if (const MissionData* mission = CurrentMission())
        for (const AreaData* area : mission->GetAreas()) out.push_back(area);
    return out;
}

CommsArea MissionCommsServices::GetStartArea() const {
    const MissionData* mission = CurrentMission();
    return mission ? mission->GetStartArea() : nullptr;
}

CommsArea MissionCommsServices::GetUnknownArea() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetUnknownAreaData() : nullptr;
}

// The comms station's performance analysis raises the experience the mission credits.
void MissionCommsServices::SetXPMultiplier(float multiplier) {
    if (ObjectiveManager* objectives = ObjectiveManager::Instance()) objectives->SetXPMultiplier(multiplier);
}

bool MissionCommsServices::TagFirstUntaggedEnemy() {
    const TargetManager* manager = TargetManager::Instance();
    return manager && AutomaticTagging::TagFirstUntaggedEnemy(*manager);
}

// Reading also clears: the time is fetched before the reset, since the reset would lose it. A
// second caller therefore doesn't get the same time again.
float MissionCommsServices::TakeIncomingTime() {
    TargetManager* manager = TargetManager::Instance();
    if (!manager) return CommsServices::TakeIncomingTime();
    const float time = manager->GetIncomingTime();
    manager->ResetIncomingTime();
    return time;
}

// Goes from the hub to the ship spawner to the ship's systems, and gives null if any link is
// missing, for instance before a ship has been spawned.
ShipSystems* MissionCommsServices::PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

// The cast also gives null for a ship whose navigation system is of another type, so callers treat
// that ship like no ship at all.
ShipNavigationSystem* MissionCommsServices::Navigation() {
    const ShipSystems* ship = PlayerShip();
    return ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
}

void MissionCommsServices::FlyInDirection(const engine::Vector3& direction, float seconds) {
    ShipNavigationSystem* navigation = Navigation();
    if (!navigation) return;
    // PlayerShip cannot be null here, because the navigation system was reached through it.
    navigation->AddInstruction(std::make_shared<NavigationInstructionFlyInDirection>(PlayerShip(), direction, seconds),
                               true);
}

// A null object fails both casts and does nothing. The hackable branch is also tried when the ship
// has no navigation system, since it doesn't use the one looked up here.
void MissionCommsServices::SetNavigationObject(engine::Component* object) {
    ShipNavigationSystem* navigation = Navigation();
    if (auto* destination = dynamic_cast<NavigationObject*>(object); navigation && destination)
        navigation->SetNavigationObject(destination);
    // A hackable in space is no flight destination of its own: it queues its alignment itself.
    else if (auto* hackable = dynamic_cast<HackableNavigationObject*>(object))
        hackable->StartNavigateUsing();
}

void MissionCommsServices::StartWormholeJump(CommsArea firstTarget, CommsArea finalTarget,
                                             const std::string& timerPrefab, engine::ClipPlayer* player,
                                             const std::string& animation) {
    ShipSystems* ship = PlayerShip();
    ShipNavigationSystem* navigation = Navigation();
    auto* motion = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    // Both conditions are checked before anything changes, so a refused jump leaves the current
    // navigation as it was. The navigation system is optional: a ship without one can still jump.
    if (!motion || !firstTarget) return;
    // Drops the navigation orders still waiting, so they don't compete with the jump for control
    // of the ship.
    if (navigation) navigation->ClearAll();
    // The timer stays null when no prefab is named or no content library is current, and the jump
    // goes ahead without it.
    const engine::Template* timer = nullptr;
    if (engine::ContentLibrary* content = engine::ContentLibrary::Current(); content && !timerPrefab.empty())
        timer = content->Load<engine::Template>(timerPrefab);
    // The start has to be added before the finish, as the two are separate instructions that make
    // up one jump.
    motion->AddInstruction(std::make_shared<PlayerShipMotionInstructionStartWormhole>(ship, player, animation), true);
    motion->AddInstruction(
        std::make_shared<PlayerShipMotionInstructionFinishWormhole>(ship, firstTarget, timer, finalTarget), false);
    if (navigation) navigation->SetIdleMode(ShipIdleMode::Standard);
}

void MissionCommsServices::AlignToHackableObject(HackableNavigationObject& object, float radius) {
    ShipNavigationSystem* navigation = Navigation();
    if (!navigation) return;
    navigation->AddInstruction(
        std::make_shared<NavigationInstructionAlignToHackableObject>(PlayerShip(), &object, radius), true);
}

const engine::Component* MissionCommsServices::GetCurrentlyTaggedNavigationOption() const {
    const ShipNavigationSystem* navigation = Navigation();
    return navigation ? navigation->GetCurrentlyTaggedNavigationOption() : nullptr;
}

// Without a ship this is the origin, which a caller cannot tell from a ship that really is there.
engine::Vector3 MissionCommsServices::GetShipPosition() const {
    const ShipSystems* ship = PlayerShip();
    return ship ? ship->GetTransform().GetPosition() : engine::Vector3{};
}

// Zero without a ship or with another kind of motion controller, so a caller that divides by the
// speed must check it first.
float MissionCommsServices::GetShipMaxSpeed() const {
    const ShipSystems* ship = PlayerShip();
    const auto* flight = ship ? dynamic_cast<const PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    return flight ? flight->GetMaxSpeed() : 0.0f;
}

// Lists the ships' controllers, not their target identifiers, and leaves out enemies without one.
// The entries are handles, since a ship may be destroyed while the caller holds the list. Each can
// be passed to DestroyEnemyShip, which finds the controller again on the same object.
std::vector<engine::Handle<engine::Component>> MissionCommsServices::GetEnemyShips() const {
    std::vector<engine::Handle<engine::Component>> out;
    const TargetManager* manager = TargetManager::Instance();
    if (!manager) return out;
    for (TargetIdentifier* enemy : manager->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
        if (NonPlayerShipStandardAIPlaylist* controller = enemy ? Controller(enemy) : nullptr)
            out.emplace_back(controller);
    return out;
}

void MissionCommsServices::DestroyEnemyShip(engine::Component* ship) {
    // Destroying cancels the ship's instructions first.
    if (NonPlayerShipStandardAIPlaylist* controller = Controller(ship)) controller->DoDestroy(nullptr);
}

// The sound comes from the comms station's object. Without a station the event is still posted,
// with no object attached.
void MissionCommsServices::PostAudio(const std::string& eventName) {
    const CommsStation* station = GetCommsStation();
    engine::Audio::PostEvent(eventName, station ? &station->GetGameObject() : nullptr);
}

// Stays silent if the speech hooks or the catalogue are missing or the key has no text. Nothing is
// kept for a later try.
void MissionCommsServices::ComputerSay(const std::string& textKey, float delay) {
    ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance();
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(textKey) : nullptr;
    if (computer && text) computer->DoCustomRequest(text->GetProcessed(), delay);
}
