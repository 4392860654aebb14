// A room of an away-team level: a trigger volume that knows who is inside. It registers with the
// manager while its level is in play, wants its fog shown while no living player crew member is
// inside, and one room per level is the one the team goes back aboard from.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/ship/doors/CharacterTriggerable.h"

namespace engine {
class GameObject;
}  // namespace engine
class CharacterAvatar;

class AwayTeamRoomArea : public CharacterTriggerable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    // Tells its fog region each frame whether it is wanted.
    void Update() override;

    void TriggerWithCharacter(CharacterAvatar* character) override { EnterArea(character); }
    void UntriggerWithCharacter(CharacterAvatar* character) override { LeaveArea(character); }
    void EnterArea(CharacterAvatar* character);
    void LeaveArea(CharacterAvatar* character);

    // Fog is wanted while no player crew member inside is alive; incapacitated ones still reveal.
    bool WantsFog() const;

    bool IsReturnToShipArea() const { return m_isReturnToShipArea; }
    AwayTeamLightingGroup* GetLightingGroup() const { return m_lightingGroup.Get(); }
    engine::Transform* GetLightingCentrePoint() const;
    const std::vector<engine::Handle<engine::Transform>>& GetCameraTargets() const { return m_cameraTargets; }
    float GetCameraTargetRadius() const { return m_cameraTargetRadius; }
    engine::GameObject* GetCamera() const;
    AwayTeamFogOfWar* GetFogOfWar() const { return m_fogOfWar.Get(); }
    const std::vector<engine::Handle<CharacterAvatar>>& GetContained() const { return m_currentContainedAvatars; }
    // The list itself: the return reads it again after killing those outside.
    const std::vector<engine::Handle<CharacterAvatar>>& GetPlayerOccupants() const {
        return m_currentContainedAvatarsPlayerOnly;
    }

    engine::Handle<engine::GameObject> m_camera;
    bool m_isReturnToShipArea = false;
    engine::Handle<AwayTeamLightingGroup> m_lightingGroup;
    std::vector<engine::Handle<engine::Transform>> m_cameraTargets;
    float m_cameraTargetRadius = 0.0f;
    engine::Handle<engine::Transform> m_lightingCentreTransformOffset;
    engine::Handle<AwayTeamFogOfWar> m_fogOfWar;

private:
    std::vector<engine::Handle<CharacterAvatar>> m_currentContainedAvatars;
    std::vector<engine::Handle<CharacterAvatar>> m_currentContainedAvatarsPlayerOnly;
};
