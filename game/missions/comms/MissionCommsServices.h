// The running mission's answers to the comms station, the hack code sources and the hackable
// objects: code sizes from the game mode's difficulty (which reads the campaign's hack count and
// research), the mission's code bank, its areas and routes, the player ship's navigation, the enemy
// ships, and the ship computer's voice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/comms/CommsServices.h"

class ShipNavigationSystem;
class ShipSystems;

class MissionCommsServices : public engine::Component, public CommsServices {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    HackCodeSettings GetCodeSettings(int codeDifficulty, bool oneLine, int customLength) const override;
    HackCodeSource* GetHackCodeBank() override { return m_hackCodeBank.Get(); }

    CommsArea GetCurrentArea() const override;
    CommsArea GetTargetArea() const override;
    bool IsDisconnectedArea(CommsArea area) const override;
    bool CurrentAreaBlocksCallIns() const override;
    CommsArea GetFastestRouteNext(CommsArea from, CommsArea to) const override;
    CommsArea GetSafestRouteNext(CommsArea from, CommsArea to) const override;
    ProcessedStringPtr GetAreaFullName(CommsArea area) const override;
    ProcessedStringPtr GetAreaShortName(CommsArea area) const override;
    ProcessedStringPtr GetAreaTwoLineName(CommsArea area) const override;
    std::vector<CommsArea> GetMissionAreas() const override;
    CommsArea GetStartArea() const override;
    CommsArea GetUnknownArea() const override;
    int GetSafestRouteJumps(CommsArea from, CommsArea to) const override;

    void StartWormholeJump(CommsArea firstTarget, CommsArea finalTarget, const std::string& timerPrefab,
                           engine::ClipPlayer* player, const std::string& animation) override;

    void SetXPMultiplier(float multiplier) override;
    bool TagFirstUntaggedEnemy() override;
    float TakeIncomingTime() override;

    void FlyInDirection(const engine::Vector3& direction, float seconds) override;
    void SetNavigationObject(engine::Component* object) override;
    void AlignToHackableObject(HackableNavigationObject& object, float radius) override;
    const engine::Component* GetCurrentlyTaggedNavigationOption() const override;
    engine::Vector3 GetShipPosition() const override;
    float GetShipMaxSpeed() const override;
    std::vector<engine::Handle<engine::Component>> GetEnemyShips() const override;
    void DestroyEnemyShip(engine::Component* ship) override;
    void PostAudio(const std::string& eventName) override;
    void ComputerSay(const std::string& textKey, float delay) override;

    // The mission's bank of codes: a source of the bank kind in the mission scene.
    engine::Handle<HackCodeSource> m_hackCodeBank;

private:
    static ShipSystems* PlayerShip();
    static ShipNavigationSystem* Navigation();
};
