/*
 * Keeps two lists of the characters inside a room, one of everyone and one of player crew, and
 * derives the room's fog from the second. Entering and leaving update both lists, while Update
 * passes the answer of WantsFog to the fog region each frame. Enabling and disabling the room adds
 * it to and takes it from the manager's registry.
 */
#include "game/awayteam/AwayTeamRoomArea.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"

VX_REGISTER_COMPONENT(AwayTeamRoomArea);

namespace {
using List = std::vector<engine::Handle<CharacterAvatar>>;
// A null character would match an emptied handle, so EnterArea rules null out before asking.
bool Contains(const List& list, const CharacterAvatar* character) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == character; });
}
void Remove(List& list, const CharacterAvatar* character) {
    // Handles gone empty (characters destroyed) go with any removal.
    std::erase_if(list, [&](const auto& h) { return !h || h.Get() == character; });
}
// The player's crew carry the crew brain; passengers and enemies do not.
bool IsPlayerCrew(const CharacterAvatar& character) {
    return character.GetGameObject().GetComponent<CrewmemberDefaultBehaviour>() != nullptr;
}
}  // namespace

void AwayTeamRoomArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_isReturnToShipArea", m_isReturnToShipArea);
    engine::Field(v, "m_lightingGroup", m_lightingGroup);
    engine::Field(v, "m_cameraTargets", m_cameraTargets);
    engine::Field(v, "m_cameraTargetRadius", m_cameraTargetRadius);
    engine::Field(v, "m_lightingCentreTransformOffset", m_lightingCentreTransformOffset);
    engine::Field(v, "m_fogOfWar", m_fogOfWar);
}

void AwayTeamRoomArea::Update() {
    // Asking each frame means that a death inside the room brings the fog back without anyone
    // leaving.
    if (AwayTeamFogOfWar* fog = m_fogOfWar.Get()) fog->SetFogOfWarIsActive(WantsFog());
}

void AwayTeamRoomArea::OnEnable() {
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->RegisterShipArea(this);
}

void AwayTeamRoomArea::OnDisable() {
    if (AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch()) manager->UnregisterShipArea(this);
}

void AwayTeamRoomArea::EnterArea(CharacterAvatar* character) {
    // Entries are not counted: a second entry adds nothing, and one leave removes the character
    // however often it entered.
    if (!character || Contains(m_currentContainedAvatars, character)) return;
    m_currentContainedAvatars.emplace_back(character);
    // Whether someone is player crew is settled on entry, so the crew list is filled from the same
    // characters as the full one.
    if (IsPlayerCrew(*character)) m_currentContainedAvatarsPlayerOnly.emplace_back(character);
}

void AwayTeamRoomArea::LeaveArea(CharacterAvatar* character) {
    Remove(m_currentContainedAvatars, character);
    Remove(m_currentContainedAvatarsPlayerOnly, character);
}

bool AwayTeamRoomArea::WantsFog() const {
    // An empty room wants fog, since none_of is true for an empty list. One dead and one
    // incapacitated member inside give no fog, because the second is not dead.
    return std::none_of(m_currentContainedAvatarsPlayerOnly.begin(), m_currentContainedAvatarsPlayerOnly.end(),
                        [](const auto& h) {
                            // An emptied handle or a member without a health state does not count
                            // as alive and so cannot lift the fog.
                            const CharacterHealthState* health = h ? h->GetHealthState() : nullptr;
                            return health && health->GetCurrentState() != CharacterHealthState::CharacterState::Dead;
                        });
}

engine::GameObject* AwayTeamRoomArea::GetCamera() const { return m_camera.Get(); }

engine::Transform* AwayTeamRoomArea::GetLightingCentrePoint() const {
    engine::Transform* offset = m_lightingCentreTransformOffset.Get();
    // Without an offset set, the room's own transform serves as the centre, so the result is never
    // null.
    return offset ? offset : &GetTransform();
}
