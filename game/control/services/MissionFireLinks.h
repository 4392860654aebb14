// Connects the player ship's fire manager to the rest of the running mission once both exist: the
// spawned crew (who spot and fight fires), the atmosphere purge (fire in a room being purged is
// left to it) and the power conduits (a fire-fighter whose fires are far off repairs a nearer
// broken conduit first). The links go again when the mission ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class CharacterInstructionBase;
class OnBoardFireManager;
class ShipSystems;

class MissionFireLinks : public engine::Component {
public:
    void Update() override;
    void OnDisable() override;

    // Links the manager of this ship; nothing when either is missing.
    void Link(OnBoardFireManager* manager, ShipSystems* ship);
    OnBoardFireManager* GetLinkedManager() const { return m_linked.Get(); }

    // The conduit detour: the nearest destroyed conduit closer than `bestDistance` whose repair is
    // free and offered to the character is queued for repair just before `before`.
    static bool QueueNearestConduitRepair(const ShipSystems& ship, CharacterAvatar* character, float bestDistance,
                                          CharacterInstructionBase* before);

private:
    engine::Handle<OnBoardFireManager> m_linked;
};
