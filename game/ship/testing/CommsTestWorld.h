// Test support for the comms station and hacking: a stand-in for the mission and campaign above the
// ship that records call-ins, route questions, navigation and voice, and holds the code bank.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackCodeSource.h"

namespace comms_test {

// Answers come from public fields that a test sets beforehand, and requests go into lists and
// counters that it reads afterwards. None of the methods clears a list, so a test that checks
// several steps in turn has to clear them itself or compare sizes.
class FakeComms : public engine::Component, public CommsServices {
public:
    struct Spawned {
        std::string prefab;
        engine::Vector3 position;
    };
    struct Said {
        engine::GameObject* ship;
        std::string key;
        bool withCallsign;
        float delay;
        float expiry;
    };

    // Only oneLine decides which settings come back; the two numbers are ignored. Both fields
    // start out equal, so a test has to make them differ before it can tell which one was used.
    HackCodeSettings GetCodeSettings(int, bool oneLine, int) const override {
        return oneLine ? m_oneLineSettings : m_settings;
    }
    HackCodeSource* GetHackCodeBank() override { return m_bank; }
    void IncreaseHackCounter() override { ++m_hackCounter; }
    CommsArea GetCurrentArea() const override { return m_here; }
    CommsArea GetTargetArea() const override { return m_target; }
    // No route is worked out: this and the safest route give the same preset area whatever two
    // areas are passed.
    CommsArea GetFastestRouteNext(CommsArea, CommsArea) const override { return m_fastest; }
    CommsArea GetSafestRouteNext(CommsArea, CommsArea) const override { return m_safest; }
    bool CurrentAreaBlocksCallIns() const override { return m_blocksCallIns; }
    // An area with no entry in m_names gets the text "?", so a test only needs to name the areas
    // whose text it checks. The lookup uses find because operator[] would insert an entry, which a
    // const method cannot do.
    ProcessedStringPtr GetAreaFullName(CommsArea area) const override {
        auto it = m_names.find(area);
        return ProcessedString::Make(it == m_names.end() ? std::u16string(u"?") : it->second, 0);
    }
    // Nothing is created. Every call returns this component's own game object, so callers get a
    // non-null ship, but two spawns can only be told apart through m_spawned.
    engine::GameObject* SpawnFriendly(const std::string& prefab, const engine::Vector3& position) override {
        m_spawned.push_back({prefab, position});
        return &GetGameObject();
    }
    void FriendlySay(engine::GameObject* ship, const std::string& key, bool withCallsign, float delay,
                     float expiry) override {
        m_friendlyLines.push_back({ship, key, withCallsign, delay, expiry});
    }
    void SetXPMultiplier(float m) override { m_xpMultiplier = m; }
    // Each success uses up one enemy. With m_untaggedEnemies at 2, three calls give true, true and
    // false, and m_tags ends at 2.
    bool TagFirstUntaggedEnemy() override {
        if (m_untaggedEnemies <= 0) return false;
        --m_untaggedEnemies;
        ++m_tags;
        return true;
    }
    void FlyInDirection(const engine::Vector3& direction, float seconds) override {
        m_flights.emplace_back(direction, seconds);
    }
    // Keeps the object's address and not a copy, so the object must still exist if a test reads
    // through the entry.
    void AlignToHackableObject(HackableNavigationObject& object, float radius) override {
        m_alignedTo.emplace_back(&object, radius);
    }
    void SetNavigationObject(engine::Component* object) override { m_navigationObject = object; }
    const engine::Component* GetCurrentlyTaggedNavigationOption() const override { return m_currentOption; }
    engine::Vector3 GetShipPosition() const override { return m_shipPosition; }
    void PostAudio(const std::string& name) override { m_audio.push_back(name); }
    void ComputerSay(const std::string& key, float delay) override { m_computer.emplace_back(key, delay); }
    // A time is handed out once. After a test sets 5, the first call returns 5 and later ones
    // return 1e9f, the field's starting value, until it is set again.
    float TakeIncomingTime() override {
        const float t = m_incomingTime;
        m_incomingTime = 1e9f;
        return t;
    }
    void SetEnemyScannerMarksOff() override { ++m_marksOff; }
    float GetShipMaxSpeed() const override { return m_maxSpeed; }
    std::vector<engine::Handle<engine::Component>> GetEnemyShips() const override { return m_enemies; }
    // Records the request only. The ship stays in m_enemies, so GetEnemyShips goes on listing it
    // until the test takes it out.
    void DestroyEnemyShip(engine::Component* ship) override { m_destroyed.push_back(ship); }

    int AudioCount(const std::string& name) const {
        int n = 0;
        for (const auto& a : m_audio) n += a == name ? 1 : 0;
        return n;
    }

    HackCodeSettings m_settings{1, 4};
    HackCodeSettings m_oneLineSettings{1, 4};
    // Not owned here; GetHackCodeBank returns null until a test points this at a bank that
    // outlives its use.
    HackCodeSource* m_bank = nullptr;
    int m_hackCounter = 0;
    CommsArea m_here = nullptr;
    CommsArea m_target = nullptr;
    CommsArea m_fastest = nullptr;
    CommsArea m_safest = nullptr;
    bool m_blocksCallIns = false;
    std::map<CommsArea, std::u16string> m_names;
    std::vector<Spawned> m_spawned;
    std::vector<Said> m_friendlyLines;
    float m_xpMultiplier = 1.0f;
    int m_untaggedEnemies = 0;
    int m_tags = 0;
    std::vector<std::pair<engine::Vector3, float>> m_flights;
    std::vector<std::pair<HackableNavigationObject*, float>> m_alignedTo;
    engine::Component* m_navigationObject = nullptr;
    // Set by the test alone. SetNavigationObject writes m_navigationObject and leaves this as it
    // is, so the two can differ.
    engine::Component* m_currentOption = nullptr;
    engine::Vector3 m_shipPosition;
    std::vector<std::string> m_audio;
    std::vector<std::pair<std::string, float>> m_computer;
    float m_incomingTime = 1e9f;
    int m_marksOff = 0;
    float m_maxSpeed = 0.0f;
    std::vector<engine::Handle<engine::Component>> m_enemies;
    std::vector<engine::Component*> m_destroyed;
};

}  // namespace comms_test
