// Test support for the crew stations: a stand-in for the crew above the ship that records what the
// stations ask of it, a seated character, and a world with the flight controller and navigation.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/StationCrewServices.h"

namespace station_test {

// An ability as the timed skills carry it: only ever compared, never read.
inline const CrewSkillAbilityBool* AbilityKey(const ComparableAsset& asset) {
    // The cast changes the pointer's type and not its address, so the same asset gives an equal
    // key every time.
    return reinterpret_cast<const CrewSkillAbilityBool*>(&asset);
}

// Abilities and health are looked up per character, while the boosts are shared by all of them.
// Requests such as heals, fires and spoken lines are recorded without changing any of the answers.
class FakeCrew : public engine::Component, public StationCrewServices {
public:
    struct Line {
        const InteractiveItemUser* speaker;
        StationSpeechLine line;
        std::vector<std::string> texts;
    };
    // These defaults also describe a character with no entry in m_health: normal, at 100 of 100.
    struct Health {
        bool normal = true;
        float current = 100.0f;
        float starting = 100.0f;
    };

    // This and HasSkill search the same set. Its second half is a const void*, so either pointer
    // type can be looked up and only the address counts.
    bool HasAbility(const InteractiveItemUser* c, const ComparableAsset* a) const override {
        return m_abilities.count({c, a}) > 0;
    }
    bool HasSkill(const InteractiveItemUser* c, const CrewSkillAbilityBool* a) const override {
        return m_abilities.count({c, a}) > 0;
    }
    float GetBoostForSkill(const InteractiveItemUser*, const ComparableAsset*) const override { return m_aimBoost; }
    float GetAccuracyBoost(const InteractiveItemUser*) const override { return m_accuracy; }
    // An ability without an entry is at level index 0, so tests list only the higher ones.
    int GetAbilityLevelIndex(const CrewSkillAbilityBool* a) const override {
        auto it = m_levelIndex.find(a);
        return it == m_levelIndex.end() ? 0 : it->second;
    }
    ProcessedStringPtr GetAbilityTitle(const CrewSkillAbilityBool*) const override {
        return ProcessedString::Make(u"Title", 0);
    }
    // The texts are turned into strings at once, so a test can compare them without keeping the
    // processed strings. Each entry of insertText is dereferenced and must not be null.
    void Say(InteractiveItemUser* speaker, StationSpeechLine line,
             const std::vector<ProcessedStringPtr>& insertText) override {
        Line said{speaker, line, {}};
        for (const auto& text : insertText) {
            std::string utf8;
            // Each UTF-16 unit becomes one char. ASCII text such as "Title" comes through
            // unchanged, so expected texts should keep to ASCII.
            for (char16_t ch : text->GetString()) utf8.push_back(static_cast<char>(ch));
            said.texts.push_back(utf8);
        }
        m_lines.push_back(said);
    }
    void SetAtStationSittingActive(InteractiveItemUser*) override { ++m_sittingActive; }
    std::vector<InteractiveItemUser*> GetSpawnedCrew() const override { return m_crew; }
    bool IsHealthNormal(const InteractiveItemUser* c) const override { return HealthOf(c).normal; }
    float GetCurrentHealthTotal(const InteractiveItemUser* c) const override { return HealthOf(c).current; }
    float GetStartingHealth(const InteractiveItemUser* c) const override { return HealthOf(c).starting; }
    // The amount is noted but m_health stays the same, so a station that heals over several frames
    // sees the same health until the test changes it.
    void Heal(InteractiveItemUser* c, float amount) override { m_heals.emplace_back(c, amount); }
    void SpawnFire(const ShipSystems*, const engine::Vector3& at) override { m_fires.push_back(at); }
    // Alerts are held in a set: registering one twice keeps a single entry, one removal drops it,
    // and removing an unknown alert does nothing.
    void RegisterActiveAlert(const StationAlert* alert) override { m_alerts.insert(alert); }
    void RemoveActiveAlert(const StationAlert* alert) override { m_alerts.erase(alert); }

    // As const void* both pairs hold the same address, so the set keeps one entry, and a single
    // call satisfies HasAbility and HasSkill alike.
    void Give(const InteractiveItemUser* c, const ComparableAsset& a) {
        m_abilities.insert({c, &a});
        m_abilities.insert({c, AbilityKey(a)});
    }
    int Count(StationSpeechLine line) const {
        int n = 0;
        for (const auto& l : m_lines) n += l.line == line ? 1 : 0;
        return n;
    }
    // Returns by value because the default is a temporary, to which a reference would dangle.
    // Asking about an unknown character adds no entry.
    Health HealthOf(const InteractiveItemUser* c) const {
        auto it = m_health.find(c);
        return it == m_health.end() ? Health{} : it->second;
    }

    std::set<std::pair<const InteractiveItemUser*, const void*>> m_abilities;
    std::map<const CrewSkillAbilityBool*, int> m_levelIndex;
    float m_aimBoost = 1.0f;
    float m_accuracy = 1.0f;
    std::vector<Line> m_lines;
    int m_sittingActive = 0;
    std::vector<InteractiveItemUser*> m_crew;
    std::map<const InteractiveItemUser*, Health> m_health;
    std::vector<std::pair<InteractiveItemUser*, float>> m_heals;
    std::vector<engine::Vector3> m_fires;
    std::set<const StationAlert*> m_alerts;
};

// The flight controller and navigation queue as far as the stations use them.
class FakeFlight : public engine::Component, public IPlayerShipFlight {
public:
    CurrentShipState GetCurrentShipState() const override { return m_state; }
    HyperspaceState GetHyperspaceState() const override { return m_hyperspace; }
    // Every request is counted, but the state changes only from NormalFlight. Called in Stealth,
    // the count goes up by one and the ship stays in Stealth.
    void StartEvasive() override {
        ++m_evasiveStarts;
        if (m_state == CurrentShipState::NormalFlight) m_state = CurrentShipState::EvasiveMan;
    }
    // Only EvasiveMan returns to NormalFlight, so a stop that arrives during Stealth is counted
    // and does not end it.
    void StopEvasive() override {
        ++m_evasiveStops;
        if (m_state == CurrentShipState::EvasiveMan) m_state = CurrentShipState::NormalFlight;
    }
    // Both directions check the present state. Asking for stealth during EvasiveMan is ignored,
    // and switching it off then does not end the manoeuvre.
    void SetStealthMode(bool stealth) override {
        if (stealth && m_state == CurrentShipState::NormalFlight) m_state = CurrentShipState::Stealth;
        if (!stealth && m_state == CurrentShipState::Stealth) m_state = CurrentShipState::NormalFlight;
    }
    // Counts the call even when hyperspace is already Off, so a test can catch needless cancels.
    void CancelHyperSpace() override {
        ++m_hyperspaceCancels;
        m_hyperspace = HyperspaceState::Off;
    }
    engine::Vector3 GetVelocity() const override { return m_velocity; }

    CurrentShipState m_state = CurrentShipState::NormalFlight;
    HyperspaceState m_hyperspace = HyperspaceState::Off;
    engine::Vector3 m_velocity;
    int m_evasiveStarts = 0;
    int m_evasiveStops = 0;
    int m_hyperspaceCancels = 0;
};

// The idle mode and the tag are independent: ClearAll drops the tag and counts the call, but
// leaves m_mode as it was.
class FakeNavigation : public engine::Component, public IShipNavigation {
public:
    ShipIdleMode GetIdleMode() const override { return m_mode; }
    void SetIdleMode(ShipIdleMode mode) override { m_mode = mode; }
    void ClearAll() override {
        ++m_clears;
        m_tagged = false;
    }
    bool HasCurrentlyTaggedNavigationOption() const override { return m_tagged; }
    ShipIdleMode m_mode = ShipIdleMode::Standard;
    bool m_tagged = false;
    int m_clears = 0;
};

// A runtime with the crew stand-in, the flight controller and the navigation queue.
class World {
public:
    // The scene is made active before any object is created in it. Flight and navigation share one
    // game object, so a component lookup on either can reach the other.
    World() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        crew = runtime.CreateGameObject("Crew", scene)->AddComponent<FakeCrew>();
        engine::GameObject* flightObject = runtime.CreateGameObject("Flight", scene);
        flight = flightObject->AddComponent<FakeFlight>();
        navigation = flightObject->AddComponent<FakeNavigation>();
    }
    // The parent is linked before the component is added, so whatever T does on being added
    // already sees its place in the hierarchy. Without a parent the object stays at the top of the
    // scene.
    template <class T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.CreateGameObject(name, scene);
        if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
        return object->AddComponent<T>();
    }
    ship_test::TestUser* MakeCharacter(const std::string& name) { return Make<ship_test::TestUser>(name); }
    // Seated at once, as the start of a mission seats the crew.
    ship_test::TestUser* Seat(Station* station, const std::string& name = "Gunner") {
        ship_test::TestUser* user = MakeCharacter(name);
        // The station is used directly, so it must not be null. The character is complete before
        // it is handed over, and the caller gets it back to set progress or read counts.
        station->SetImmediateInStation(user);
        return user;
    }

    // Declared before the hub on purpose of order: members are built from the top and destroyed
    // from the bottom. The hub is therefore installed before the constructor creates any object,
    // and has put back the earlier finder by the time the runtime is destroyed.
    engine::Runtime runtime;
    ship_test::TestHub hub;
    engine::Scene* scene = nullptr;
    // This and the next two pointers refer to components created through the runtime. World never
    // deletes them, and they must not be used after it is gone.
    FakeCrew* crew = nullptr;
    FakeFlight* flight = nullptr;
    FakeNavigation* navigation = nullptr;
};

}  // namespace station_test
