/*
 * Runs the tutorial steps that have the player select crew members and give them orders: man a
 * station, fetch or put away an item, fight fires, repair. DoBegin shows the first prompts and
 * pushes a feature mask, Run is polled until the step finishes, skips or winds back, and DoFinish
 * pops the mask and clears the requests. The order steps look their crew member up by role on
 * every Run, switch prompts to match the current order, and wind the playlist back when the
 * selection or item they depend on is lost.
 */
#include "game/missions/tutorial/TutorialCrewInstructions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/ship/rooms/IFire.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/missions/tutorial/TutorialWorld.h"
#include "game/ship/interaction/EquipmentRack.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(TutorialInstructionSelectCharacter);
VX_REGISTER_COMPONENT(TutorialInstructionSelectCharacterForInfo);
VX_REGISTER_COMPONENT(TutorialInstructionDeselectCharacter);
VX_REGISTER_COMPONENT(TutorialInstructionMoveCharacter);
VX_REGISTER_COMPONENT(TutorialInstructionMoveCharacterCarryableItem);
VX_REGISTER_COMPONENT(TutorialInstructionMoveCharacterDropOrStow);
VX_REGISTER_COMPONENT(TutorialInstructionDoExtinguish);
VX_REGISTER_COMPONENT(TutorialInstructionRepairEngines);
VX_REGISTER_COMPONENT(TutorialInstructionMoveCharacterRepair);

namespace {

using Result = InstructionBaseRunResult;

// Null means either that the member carries nothing or that it has no in-mission controller;
// callers can't tell the two apart.
CarryableItem* CarriedBy(const CharacterAvatar& member) {
    const CharacterInMissionController* controller = member.GetInMissionController();
    return controller ? controller->GetCurrentCarriedItem() : nullptr;
}

bool CarriesCategory(const CharacterAvatar& member, CarryableItem::CarryableItemCategory category) {
    const CarryableItem* item = CarriedBy(member);
    return item && item->GetItemCategory() == category;
}

// Null when there is no player ship, when the ship has no stations object, or when the lookup by
// type finds none. Callers must handle it: Run skips the step, and ArrowAtStation leaves the arrow
// out.
Station* TargetStation(ShipStationType type) {
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? stations->GetStandaloneStation(type) : nullptr;
}

}  // namespace

// --- Select ---

void TutorialInstructionSelectCharacter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewMemberRoleIndentifier", m_crewMemberRoleIndentifier);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_doObjective", m_doObjective);
    engine::Field(v, "m_objectiveText", m_objectiveText);
}

void TutorialInstructionSelectCharacter::DoBegin() {
    const std::string& role = m_crewMemberRoleIndentifier;
    // Both arrows are built from the role name: CrewRole_Cook gives Panel_CrewRole_Cook and
    // CrewMember_CrewRole_Cook. The index is ignored, so each prompt gets the same pair.
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, [&role](size_t, TopBarRequest& request) {
        request.AddPointerHint(TopBarPointerHint("Panel_" + role));
        request.AddPointerHint(TopBarPointerHint("CrewMember_" + role));
    });
    if (m_doObjective) {
        // A later order step can name this one as its wind-back target, so DoBegin may run more
        // than once; the objective of an earlier run is cleared before a new one is registered.
        ClearObjective();
        RegisterSimpleObjective(Named(m_objectiveText));
    }
    PushMask(m_blockFeatures);
}

Result TutorialInstructionSelectCharacter::Run() {
    // Without a crew member of this role the selection below could never come true and the
    // playlist would wait for ever, so the step is skipped instead.
    if (!TutorialWorld::CrewMemberOfRole(m_crewMemberRoleIndentifier))
        return SkipMissing("crew member of role " + m_crewMemberRoleIndentifier);
    const ContextControl* hub = ContextControl::Instance();
    // The controller's crew-select mode closes first.
    const bool choosing = hub && hub->IsInSelectionMode();
    return TutorialWorld::SelectedIsRole(m_crewMemberRoleIndentifier) && !choosing ? Result::IsFinished
                                                                                   : Result::IsStillRunning;
}

void TutorialInstructionSelectCharacter::DoFinish() {
    if (m_doObjective) CompleteSimpleObjective();
    // Pairs with the PushMask in DoBegin and must be given the same mask, so m_blockFeatures
    // should not change while the step runs.
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionSelectCharacter::CheckContent(const std::set<std::string>& roles,
                                                      std::vector<std::string>& problems) const {
    CheckRole(m_crewMemberRoleIndentifier, "m_crewMemberRoleIndentifier", roles, problems);
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    if (m_doObjective && m_objectiveText.empty()) problems.push_back("m_objectiveText: names no text");
}

// --- Selection info ---

void TutorialInstructionSelectCharacterForInfo::CrewMemberInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewMemberRoleIndentifier", m_crewMemberRoleIndentifier);
    engine::Field(v, "m_prompts", m_prompts);
}

void TutorialInstructionSelectCharacterForInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewPairings", m_crewPairings);
    engine::Field(v, "m_maxTime", m_maxTime);
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionSelectCharacterForInfo::DoBegin() {
    // An empty shown role stands for the general prompts registered on the next line. Resetting it
    // keeps the two in step, so Run changes nothing until somebody is selected.
    m_shownRole.clear();
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    PushMask(m_blockFeatures);
}

Result TutorialInstructionSelectCharacterForInfo::Run() {
    const CharacterAvatar* selected = TutorialWorld::Selected();
    const std::string role = selected ? TutorialWorld::PrimaryRoleOf(selected) : std::string();
    // Prompts are rebuilt only when the selected role changes; without this test they would be
    // cleared and registered again on every Run. Going from nobody to the cook and back to nobody
    // gives two changes: general prompts to the cook's, then the general ones again.
    if (role != m_shownRole) {
        m_shownRole = role;
        ClearAllRequests();
        if (role.empty()) {
            RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
        } else {
            // The old prompts are already cleared here, so a role with no pairing shows none at
            // all, and a role listed twice registers the prompts of both entries. A pairing has a
            // single list, hence the empty controller list.
            for (const CrewMemberInfo& pairing : m_crewPairings)
                if (pairing.m_crewMemberRoleIndentifier == role) RegisterPrompts(pairing.m_prompts, {});
        }
    }
    m_waitTime += FrameTime();
    // Time alone ends this step; the selection only changes the texts. The comparison is strict,
    // so a wait of exactly m_maxTime goes on for another Run.
    return m_waitTime > m_maxTime ? Result::IsFinished : Result::IsStillRunning;
}

void TutorialInstructionSelectCharacterForInfo::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

void TutorialInstructionSelectCharacterForInfo::CheckContent(const std::set<std::string>& roles,
                                                             std::vector<std::string>& problems) const {
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    for (size_t i = 0; i < m_crewPairings.size(); ++i)
        CheckRole(m_crewPairings[i].m_crewMemberRoleIndentifier,
                  "m_crewPairings[" + std::to_string(i) + "].m_crewMemberRoleIndentifier", roles, problems);
}

// --- Deselect ---

void TutorialInstructionDeselectCharacter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
}

void TutorialInstructionDeselectCharacter::DoBegin() {
    RegisterPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController);
    RegisterSimpleObjective(Named("tutorial_objective_deselect_captain"));
    m_deselected = false;
    // Guards against a second subscription when the step begins again before it has finished;
    // Unsubscribe makes a single call to match.
    if (!m_subscribed)
        ContextControl::OnDeselectActiveCharacter.Subscribe(this, &TutorialInstructionDeselectCharacter::OnDeselected);
    m_subscribed = true;
    PushMask(m_blockFeatures);
}

Result TutorialInstructionDeselectCharacter::Run() {
    // The flag catches a deselection that is followed by a new selection before the next Run,
    // which looking at the current selection would miss. The second test ends the step at once
    // when nobody was selected to begin with.
    return m_deselected || !TutorialWorld::Selected() ? Result::IsFinished : Result::IsStillRunning;
}

void TutorialInstructionDeselectCharacter::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
    CompleteSimpleObjective();
    Unsubscribe();
}

// Taken down while it waits: the event is static and would outlive the step.
void TutorialInstructionDeselectCharacter::OnDestroy() { Unsubscribe(); }

// May be called repeatedly: DoFinish and OnDestroy both come here, and the flag lets only the
// first call after a subscription reach the event.
void TutorialInstructionDeselectCharacter::Unsubscribe() {
    if (m_subscribed)
        ContextControl::OnDeselectActiveCharacter.Unsubscribe(this,
                                                              &TutorialInstructionDeselectCharacter::OnDeselected);
    m_subscribed = false;
}

// --- The shared order fields ---

void TutorialInstructionCrewOrder::VisitCommonFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_promptNamedTextsMouse", m_promptNamedTextsMouse);
    engine::Field(v, "m_promptNamedTextsController", m_promptNamedTextsController);
    engine::Field(v, "m_blockFeatures", m_blockFeatures);
    engine::Field(v, "m_windBackTo", m_windBackTo);
    engine::Field(v, "m_playlist", m_playlist);
    engine::Field(v, "m_selectedRole", m_selectedRole);
}

// Shared by the order steps below, each of which pushes exactly m_blockFeatures in its DoBegin. A
// step that pushes or registers anything more has to release it as well.
void TutorialInstructionCrewOrder::DoFinish() {
    PopMask(m_blockFeatures);
    ClearAllRequests();
}

// Looked up by role at each call and not cached, so a member who disappears during the step is
// noticed on the next Run, which then skips.
CharacterAvatar* TutorialInstructionCrewOrder::Member() { return TutorialWorld::CrewMemberOfRole(m_selectedRole); }

TutorialInstructionPromptSets::Decorate TutorialInstructionCrewOrder::ArrowsAt(const std::string& names) {
    // The names are captured by value because the returned function outlives this call and may
    // outlive the string passed in.
    return [names](size_t, TopBarRequest& request) { AddPointerHints(request, names); };
}

void TutorialInstructionCrewOrder::CheckContent(const std::set<std::string>& roles,
                                                std::vector<std::string>& problems) const {
    CheckRole(m_selectedRole, "m_selectedRole", roles, problems);
    CheckPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, problems);
    // The order steps pass both this step and the playlist to WindBack as soon as the player loses
    // the selection or item, so each has to be filled in.
    if (!m_windBackTo) problems.push_back("m_windBackTo: names no step");
    if (!m_playlist) problems.push_back("m_playlist: names no playlist");
}

// --- Send to a station ---

void TutorialInstructionMoveCharacter::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMouse2", m_promptNamedTextsMouse2);
    engine::Field(v, "m_promptNamedTextsController2", m_promptNamedTextsController2);
    engine::Field(v, "m_promptNamedTextsMouse3", m_promptNamedTextsMouse3);
    engine::Field(v, "m_promptNamedTextsController3StillHeld", m_promptNamedTextsController3StillHeld);
    engine::Field(v, "m_targetStation", m_targetStation);
}

TutorialInstructionPromptSets::Decorate TutorialInstructionMoveCharacter::ArrowAtStation(bool hideOnMouse,
                                                                                         bool hideOnController) const {
    // The station is looked up now, not when the arrow is added, and the returned function holds a
    // plain pointer to its object. Run asks for a new function each time it needs the arrow, so
    // the pointer is not kept from one Run to the next by this method.
    Station* station = TargetStation(m_targetStation);
    engine::GameObject* object = station ? &station->GetGameObject() : nullptr;
    return [object, hideOnMouse, hideOnController](size_t, TopBarRequest& request) {
        if (object) request.AddPointerHint(TopBarPointerHint(object, hideOnMouse, hideOnController));
    };
}

void TutorialInstructionMoveCharacter::DoBegin() {
    ForgetPrompts();
    // Mouse and touch only: the controller's own prompts say where to go.
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowAtStation(false, true));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionMoveCharacter::Run() {
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    Station* station = TargetStation(m_targetStation);
    if (!station) return SkipMissing("station of that type");
    const CharacterInMissionController* controller = member->GetInMissionController();
    // Being at the station and being ordered there are tested apart, because the order may no
    // longer be the member's target once it has arrived. Either one is enough to show the third
    // prompt set and to prevent a wind-back.
    const bool atStation = controller && controller->GetCurrentStation() == station;
    const bool ordered = TutorialWorld::FinalOrderTarget(*member) == station;
    // While no order has been given, the arrow is hidden for the mouse and shown for the
    // controller, the reverse of the opening prompts in DoBegin.
    if (atStation || ordered)
        SwitchToPrompts(m_promptNamedTextsMouse3, m_promptNamedTextsController3StillHeld);
    else
        SwitchToPrompts(m_promptNamedTextsMouse2, m_promptNamedTextsController2, ArrowAtStation(true, false));
    // The selection matters only until the order is given. A player who sends the member off and
    // then selects somebody else stays in this step; one who deselects without giving the order
    // goes back to m_windBackTo.
    if (!atStation && !ordered && TutorialWorld::Selected() != member) return WindBack(m_playlist, m_windBackTo);
    // Having the station as current station is not enough: the step also waits until the station
    // reports the member as fully in it.
    return atStation && station->IsFullyInStation(member) ? Result::IsFinished : Result::IsStillRunning;
}

void TutorialInstructionMoveCharacter::CheckContent(const std::set<std::string>& roles,
                                                    std::vector<std::string>& problems) const {
    TutorialInstructionCrewOrder::CheckContent(roles, problems);
    // Only types from 0 up to, but not including, c_standaloneStationTypeCount can be looked up by
    // TargetStation. The number is printed rather than a name, as in "12 is not a station the ship
    // has one of".
    const int type = static_cast<int>(m_targetStation);
    if (type < 0 || type >= ShipStations::c_standaloneStationTypeCount)
        problems.push_back("m_targetStation: " + std::to_string(type) + " is not a station the ship has one of");
}

// --- Fetch an item ---

void TutorialInstructionMoveCharacterCarryableItem::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMouse2", m_promptNamedTextsMouse2);
    engine::Field(v, "m_promptNamedTextsController2", m_promptNamedTextsController2);
    engine::Field(v, "m_promptNamedTextsMouse3", m_promptNamedTextsMouse3);
    engine::Field(v, "m_promptNamedTextsController3StillHeld", m_promptNamedTextsController3StillHeld);
    engine::Field(v, "m_pointerHintName", m_pointerHintName);
    engine::Field(v, "m_carryableCategory", m_carryableCategory);
}

void TutorialInstructionMoveCharacterCarryableItem::DoBegin() {
    ForgetPrompts();
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionMoveCharacterCarryableItem::Run() {
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    // The cast gives null both when there is no order and when the target is something other than
    // an item. An item of another category doesn't count as fetching either, so the player keeps
    // the prompts and arrows for the right one.
    const auto* item = dynamic_cast<const CarryableItem*>(TutorialWorld::FinalOrderTarget(*member));
    const bool fetching = item && item->GetItemCategory() == m_carryableCategory;
    if (fetching)
        SwitchToPrompts(m_promptNamedTextsMouse3, m_promptNamedTextsController3StillHeld);
    else
        SwitchToPrompts(m_promptNamedTextsMouse2, m_promptNamedTextsController2, ArrowsAt(m_pointerHintName));
    // Comes before the wind-back test: a member who has just picked the item up may have no order
    // left, and if it is also deselected, the opposite order would send the playlist back although
    // the job is done.
    if (CarriesCategory(*member, m_carryableCategory)) return Result::IsFinished;
    if (!fetching && TutorialWorld::Selected() != member) return WindBack(m_playlist, m_windBackTo);
    return Result::IsStillRunning;
}

void TutorialInstructionMoveCharacterCarryableItem::CheckContent(const std::set<std::string>& roles,
                                                                 std::vector<std::string>& problems) const {
    TutorialInstructionCrewOrder::CheckContent(roles, problems);
    CheckPointerNames(m_pointerHintName, "m_pointerHintName", roles, problems);
}

// --- Drop or rack ---

void TutorialInstructionMoveCharacterDropOrStow::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMouse3", m_promptNamedTextsMouse3);
    engine::Field(v, "m_promptNamedTextsController3StillHeld", m_promptNamedTextsController3StillHeld);
    engine::Field(v, "m_pointerHintName", m_pointerHintName);
    engine::Field(v, "m_carryableCategory", m_carryableCategory);
}

void TutorialInstructionMoveCharacterDropOrStow::DoBegin() {
    ForgetPrompts();
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionMoveCharacterDropOrStow::Run() {
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    // Only an order to a rack counts here. A member told to go anywhere else keeps the opening
    // prompts and arrows, and deselecting it winds the playlist back.
    const bool racking = dynamic_cast<const EquipmentRack*>(TutorialWorld::FinalOrderTarget(*member)) != nullptr;
    if (racking)
        SwitchToPrompts(m_promptNamedTextsMouse3, m_promptNamedTextsController3StillHeld);
    else
        SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    // Empty hands end the step, whether the item was racked or dropped on the way, so dropping
    // needs no test of its own. This too has to precede the wind-back, since the order to the rack
    // may be over by then.
    if (!CarriedBy(*member)) return Result::IsFinished;
    if (!racking && TutorialWorld::Selected() != member) return WindBack(m_playlist, m_windBackTo);
    return Result::IsStillRunning;
}

// --- Put out the fires ---

void TutorialInstructionDoExtinguish::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMousePuttingOut", m_promptNamedTextsMousePuttingOut);
    engine::Field(v, "m_promptNamedTextsControllerPuttingOut", m_promptNamedTextsControllerPuttingOut);
    engine::Field(v, "m_pointerHintName", m_pointerHintName);
    engine::Field(v, "m_carryableCategory", m_carryableCategory);
}

void TutorialInstructionDoExtinguish::DoBegin() {
    ForgetPrompts();
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionDoExtinguish::Run() {
    const OnBoardFireManager* fires = TutorialWorld::Fires();
    // The job done counts first, whatever the selection.
    if (!fires || fires->GetNumFiresCurrently() == 0) return Result::IsFinished;
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    const InstructionRunner* runner = member->GetInstructionRunner();
    const InstructionBase* running = runner ? runner->GetCurrentInstruction() : nullptr;
    // Two signs of the same work: the current order is aimed at a fire, or the member's runner is
    // carrying out the extinguish instruction. Either one selects the putting-out texts, so they
    // stay up when only one of the two holds.
    const bool puttingOut = dynamic_cast<const FireInteractive*>(TutorialWorld::CurrentOrderTarget(*member)) ||
                            dynamic_cast<const CharacterInstructionExtinguishFire*>(running);
    if (puttingOut)
        SwitchToPrompts(m_promptNamedTextsMousePuttingOut, m_promptNamedTextsControllerPuttingOut);
    else
        SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    // Stricter than in the fetch and station steps: the member must stay selected and keep an item
    // of the category the whole time, even while putting out a fire. Deselecting it or losing the
    // item winds back at once.
    if (TutorialWorld::Selected() != member || !CarriesCategory(*member, m_carryableCategory))
        return WindBack(m_playlist, m_windBackTo);
    return Result::IsStillRunning;
}

// --- Repair the engine ---

void TutorialInstructionRepairEngines::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMouse2", m_promptNamedTextsMouse2);
    engine::Field(v, "m_promptNamedTextsController2", m_promptNamedTextsController2);
    engine::Field(v, "m_promptNamedTextsMousePuttingOut", m_promptNamedTextsMousePuttingOut);
    engine::Field(v, "m_promptNamedTextsControllerPuttingOut", m_promptNamedTextsControllerPuttingOut);
    engine::Field(v, "m_pointerHintName", m_pointerHintName);
    engine::Field(v, "m_carryableCategory", m_carryableCategory);
}

void TutorialInstructionRepairEngines::DoBegin() {
    ForgetPrompts();
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowsAt(m_pointerHintName));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionRepairEngines::Run() {
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    // Only the first engine is watched; with two engines, damage to the second has no effect on
    // this step. The test for an empty list must come before front(), which is undefined on an
    // empty container.
    const ShipSystemHealth* engine = ship && !ship->GetEngines().empty() ? ship->GetEngines().front().Get() : nullptr;
    if (!engine) return SkipMissing("engine");
    // The job done counts first, whatever the selection.
    if (!engine->IsDestroyed()) return Result::IsFinished;
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    // The texts change only once the current order is aimed at a repairable item; before that the
    // second set and its arrows are shown.
    if (dynamic_cast<const RepairableInteractiveItem*>(TutorialWorld::CurrentOrderTarget(*member)))
        SwitchToPrompts(m_promptNamedTextsMousePuttingOut, m_promptNamedTextsControllerPuttingOut);
    else
        SwitchToPrompts(m_promptNamedTextsMouse2, m_promptNamedTextsController2, ArrowsAt(m_pointerHintName));
    // The same demand as in the extinguish step: the repair order doesn't excuse the player from
    // keeping the member selected with the right kind of item in hand.
    if (TutorialWorld::Selected() != member || !CarriesCategory(*member, m_carryableCategory))
        return WindBack(m_playlist, m_windBackTo);
    return Result::IsStillRunning;
}

// --- Repair the module held by the tractor beam ---

void TutorialInstructionMoveCharacterRepair::VisitFields(engine::FieldVisitor& v) {
    VisitCommonFields(v);
    engine::Field(v, "m_promptNamedTextsMouse3", m_promptNamedTextsMouse3);
    engine::Field(v, "m_promptNamedTextsController3", m_promptNamedTextsController3);
    engine::Field(v, "m_promptNamedTextsController3StillHeld", m_promptNamedTextsController3StillHeld);
}

// Follows the chain from player ship to tractor beam to the item blocking the beam, then searches
// that object and its children for the module. A missing link anywhere gives null. Run repeats the
// search every time, so once the beam lets go of the object the step skips.
ExternalRepairableObjectModuleInteractive* TutorialInstructionMoveCharacterRepair::HeldModule() {
    const ShipSystems* ship = TutorialWorld::PlayerShip();
    const TractorBeam* beam = ship ? ship->GetTractorBeam() : nullptr;
    TractorBeamGrabbableObject* held = beam ? beam->GetBlockingItem() : nullptr;
    return held ? held->GetGameObject().GetComponentInChildren<ExternalRepairableObjectModuleInteractive>() : nullptr;
}

TutorialInstructionPromptSets::Decorate TutorialInstructionMoveCharacterRepair::ArrowAt(
    ExternalRepairableObjectModuleInteractive* module) {
    // Without a module the prompts appear with no arrow. Otherwise the arrow is shown for mouse
    // and controller alike, as neither hide flag is set.
    engine::GameObject* object = module ? &module->GetGameObject() : nullptr;
    return [object](size_t, TopBarRequest& request) {
        if (object) request.AddPointerHint(TopBarPointerHint(object, false, false));
    };
}

void TutorialInstructionMoveCharacterRepair::DoBegin() {
    ForgetPrompts();
    SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowAt(HeldModule()));
    PushMask(m_blockFeatures);
}

Result TutorialInstructionMoveCharacterRepair::Run() {
    CharacterAvatar* member = Member();
    if (!member) return SkipMissing("crew member of role " + m_selectedRole);
    ExternalRepairableObjectModuleInteractive* module = HeldModule();
    if (!module) return SkipMissing("repair module held by the tractor beam");
    // The job done counts first, whatever the selection.
    if (module->IsRepaired()) return Result::IsFinished;
    // The order has to be aimed at this very module; an order to repair something else leaves the
    // opening prompts and the arrow in place.
    const bool ordered = TutorialWorld::FinalOrderTarget(*member) == module;
    if (ordered) {
        // The controller's give-orders mode still open: its own still-held texts.
        const ContextControl* hub = ContextControl::Instance();
        // Affects only the controller texts: with the mode open they come from
        // m_promptNamedTextsController3StillHeld, and once it closes, or if there is no hub, from
        // m_promptNamedTextsController3. The mouse texts are the same in both cases.
        const bool stillHeld = hub && hub->IsInMovementMode();
        SwitchToPrompts(m_promptNamedTextsMouse3,
                        stillHeld ? m_promptNamedTextsController3StillHeld : m_promptNamedTextsController3);
    } else {
        SwitchToPrompts(m_promptNamedTextsMouse, m_promptNamedTextsController, ArrowAt(module));
    }
    // Once the order stands, the selection is free to change, as in the station step. The carried
    // item isn't tested here, so losing it doesn't wind the playlist back.
    if (!ordered && TutorialWorld::Selected() != member) return WindBack(m_playlist, m_windBackTo);
    return Result::IsStillRunning;
}
