// What the ship's touchables ask of the running mission's control hub: registering usable items,
// the character an item's tap is for, the path previews, the crew selection and the player ship.
// Mission control implements it and installs its lookup; the ship never names the hub. Outside a
// mission there is none, and nothing registers.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class InteractiveItem;
class InteractiveItemUser;
class NavMeshArea;

class ShipInteractionHub {
public:
    virtual ~ShipInteractionHub() = default;

    virtual void RegisterInteractive(InteractiveItem& item) = 0;
    virtual void RemoveInteractive(InteractiveItem& item) = 0;
    // The selected crew member, or with a group selection the selected member nearest the item.
    virtual InteractiveItemUser* GetRelevantInteractionCrewCharacter(const InteractiveItem& item) = 0;
    virtual bool HasSelectedCrewMember() const = 0;
    virtual bool IsSelectedCrewCharacter(const InteractiveItemUser* character) const { return false; }
    // Raises the deselect event and clears the selection.
    virtual void DeselectActiveCharacter() = 0;

    // Points are in the player ship's frame (world space on away-team levels).
    struct PathRequest {
        engine::Vector3 point;
        NavMeshArea* area = nullptr;
        engine::Vector3 cursor;
        bool flash = false;
        InteractiveItemUser* forcedCharacter = nullptr;
        bool ignoreOffsets = false;
        bool isAttackCursorType = false;
        bool isFollowType = false;
        engine::Transform* followTransform = nullptr;
    };
    virtual void DoShowPath(const PathRequest& request) = 0;
    virtual void HidePathPreview() = 0;
    // The second preview: another character's path to an item it holds.
    virtual void ShowSecondPath(InteractiveItemUser& character, const engine::Vector3& target, NavMeshArea* area,
                                const engine::Vector3& cursor) = 0;
    virtual void HideSecondPathPreview() = 0;

    // The player ship's systems object; nullptr while there is none.
    virtual engine::GameObject* GetPlayerShipSystemsObject() const = 0;

    // The hub when a mission runs (mode hint InMission and a hub exists); nullptr otherwise.
    static ShipInteractionHub* FindInMission();
    // The hub as found without searching, in or out of a mission.
    static ShipInteractionHub* Find();

    using Finder = ShipInteractionHub* (*)();
    // Mission control installs its lookup when the program starts; answers the one it replaces.
    static Finder SetFinder(Finder finder);
};
