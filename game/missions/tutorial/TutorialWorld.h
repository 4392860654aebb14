// What the tutorial steps read of the mission as it plays: the player ship and its flight, the
// spawned crew by role, and who the player has selected. Every lookup answers none while the
// mission is not (or no longer) set up, so a step never reaches through a missing part.
#pragma once

#include <string>

class CharacterAvatar;
class InteractiveItem;
class OnBoardFireManager;
class PlayerShipMotionControl;
class ShipNavigationSystem;
class ShipSystems;
class Station;

class TutorialWorld {
public:
    static ShipSystems* PlayerShip();
    static PlayerShipMotionControl* Flight();
    static ShipNavigationSystem* Navigation();
    static OnBoardFireManager* Fires();
    // The last spawned crew member whose primary role type is `role`.
    static CharacterAvatar* CrewMemberOfRole(const std::string& role);
    static std::string PrimaryRoleOf(const CharacterAvatar* member);
    static CharacterAvatar* Selected();
    // Whether a crew member of primary role `role` is the selection.
    static bool SelectedIsRole(const std::string& role);
    // The item a member's last queued order is to use, or none.
    static InteractiveItem* FinalOrderTarget(const CharacterAvatar& member);
    // The item the member's running order uses, or none.
    static InteractiveItem* CurrentOrderTarget(const CharacterAvatar& member);
};
