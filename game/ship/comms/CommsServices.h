// What the comms station, the hack code sources and the hackable objects ask of the layers above
// the ship: the campaign's code difficulty and hack counter, the mission's code bank, areas and
// routes, friendly ship call-ins, the experience multiplier, the ship's navigation and voice. The
// mission scene's link component answers it; without one every question gets the quiet answer
// (default code settings, no bank, no area, nothing spawned), which is what tests of a piece alone
// want.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Vector3.h"
#include "game/interface/localisation/ProcessedString.h"

class CommsStation;
class HackCodeSource;
class HackableNavigationObject;
namespace engine {
class ClipPlayer;
class Component;
class GameObject;
}  // namespace engine

// An area of the mission, only ever compared and handed back.
using CommsArea = const void*;

struct HackCodeSettings {
    int m_numCodes = 1;
    int m_codeLength = 4;
};

class CommsServices : public engine::SlotMember<CommsServices> {
public:
    virtual ~CommsServices() = default;

    // The current game mode's answer for a code difficulty (see HackCodeSource).
    virtual HackCodeSettings GetCodeSettings(int codeDifficulty, bool oneLine, int customLength) const {
        return {1, customLength > 0 ? customLength : 4};
    }
    // The mission's bank of codes; none outside a mission.
    virtual HackCodeSource* GetHackCodeBank() { return nullptr; }
    // One more successful hack in the current campaign save (the save is below the ship, so the
    // default reaches it itself).
    virtual void IncreaseHackCounter();
    // The player ship's comms station, where saved codes are kept.
    virtual CommsStation* GetCommsStation();

    // Areas and routes; nothing when no area is current.
    virtual CommsArea GetCurrentArea() const { return nullptr; }
    virtual CommsArea GetTargetArea() const { return nullptr; }
    virtual bool IsDisconnectedArea(CommsArea area) const { return false; }
    virtual bool CurrentAreaBlocksCallIns() const { return false; }
    virtual CommsArea GetFastestRouteNext(CommsArea from, CommsArea to) const { return nullptr; }
    virtual CommsArea GetSafestRouteNext(CommsArea from, CommsArea to) const { return nullptr; }
    virtual ProcessedStringPtr GetAreaFullName(CommsArea area) const { return nullptr; }
    // The area's name in short inline form (the comms panel's heading) and over two lines (the
    // sector map's entries).
    virtual ProcessedStringPtr GetAreaShortName(CommsArea area) const { return nullptr; }
    virtual ProcessedStringPtr GetAreaTwoLineName(CommsArea area) const { return nullptr; }
    // The mission's areas, its start area, the unknown area and the jumps of the safest route.
    virtual std::vector<CommsArea> GetMissionAreas() const { return {}; }
    virtual CommsArea GetStartArea() const { return nullptr; }
    virtual CommsArea GetUnknownArea() const { return nullptr; }
    virtual int GetSafestRouteJumps(CommsArea from, CommsArea to) const { return 0; }
    // The ship's navigation is cleared, it watches the wormhole's clip `animation` on `player` (no
    // wait without one) and jumps to the first area; through the unknown area the timer template
    // left there carries on to the final one.
    virtual void StartWormholeJump(CommsArea firstTarget, CommsArea finalTarget, const std::string& timerPrefab,
                                   engine::ClipPlayer* player, const std::string& animation) {}

    // A friendly ship made from the template under the mission's spawning hierarchy; it says a
    // random one of the keys (callsign as the one substitution when asked) after the delay.
    virtual engine::GameObject* SpawnFriendly(const std::string& prefab, const engine::Vector3& position) {
        return nullptr;
    }
    virtual void FriendlySay(engine::GameObject* ship, const std::string& lineKey, bool withCallsign, float delay,
                             float expiry) {}
    virtual void SetXPMultiplier(float multiplier) {}
    // The first enemy target that is taggable and not yet tagged is tagged; false when none is.
    virtual bool TagFirstUntaggedEnemy() { return false; }

    // The shortest time to an enemy spawn reported this frame (largest float when none), then reset.
    virtual float TakeIncomingTime();
    // Every enemy target's scanner mark goes off.
    virtual void SetEnemyScannerMarksOff() {}
    // The first downloadable campaign's game mode, where the spotted line is the android one.
    virtual bool IsAndroidCampaign() const { return false; }

    // The ship's navigation is cleared and it flies along the direction for the time.
    virtual void FlyInDirection(const engine::Vector3& direction, float seconds) {}
    // The navigation's align-to-hackable instruction for the object (within the radius, facing it,
    // the object is the comms station's hackable), queued with the others cleared.
    virtual void AlignToHackableObject(HackableNavigationObject& object, float radius) {}
    // The ship heads for the object (the object starts the navigation to it).
    virtual void SetNavigationObject(engine::Component* object) {}
    // The object of the last queued navigation instruction; none without navigation.
    virtual const engine::Component* GetCurrentlyTaggedNavigationOption() const { return nullptr; }
    virtual engine::Vector3 GetShipPosition() const { return {}; }
    virtual float GetShipMaxSpeed() const { return 0.0f; }
    // The target manager's enemy ships, and the end of one: its AI instructions are cancelled and
    // it is set Destroyed.
    virtual std::vector<engine::Handle<engine::Component>> GetEnemyShips() const { return {}; }
    virtual void DestroyEnemyShip(engine::Component* ship) {}
    // An audio event on the station's voice; a language key said by the ship's computer.
    virtual void PostAudio(const std::string& eventName) {}
    virtual void ComputerSay(const std::string& textKey, float delay) {}

    // The first active one in the loaded scenes, else the quiet default.
    static CommsServices& Find();
};
