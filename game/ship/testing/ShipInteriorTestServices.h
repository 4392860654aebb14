// A recording stand-in for what the ship's systems ask of the subsystems above them; it installs
// itself for as long as it lives. Tests set the answers and read what was asked.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/ship/systems/ShipInteriorServices.h"

// The boolean and numeric answers are the same for whichever component asks, so a test that needs
// two systems to differ has to change the field between the calls.
class ShipInteriorTestServices : public ShipInteriorServices {
public:
    ShipInteriorTestServices() { Provide(this); }
    ~ShipInteriorTestServices() override { Withdraw(this); }
    // Copying is ruled out because the copy would never have called Provide, yet its destructor
    // would call Withdraw with its own address.
    ShipInteriorTestServices(const ShipInteriorTestServices&) = delete;
    ShipInteriorTestServices& operator=(const ShipInteriorTestServices&) = delete;

    bool IsShipLanded() const override { return landed; }
    bool IsInBlackHoleArea() const override { return blackHole; }
    engine::Vector3 GetShipVelocity() const override { return shipVelocity; }
    // Keeps the latest value for each influencer, so earlier values are overwritten. The component
    // serves as a key by address and is never read.
    void SetBalanceInfluencerValue(const engine::Component* influencer, float value) override {
        influencerValues[influencer] = value;
    }
    bool DoesAreaBlockCallInSkills() const override { return blockCallIn; }
    int GetOnBoardFireCount() const override { return fires; }
    bool ShouldShowSystemUIOverlays() const override { return showOverlays; }
    ShipUpgradeStats GetEquippedUpgrade(const engine::Component*) const override { return upgrade; }
    bool IsDisabledByBeam(const engine::Component*) const override { return beamDisabled; }

    // Only the name is kept; difficulty, weight and lifetime are dropped and cannot be checked
    // from here.
    void AddBalanceInfluence(float difficulty, float weight, float lifetime, const std::string& name) override {
        influences.push_back(name);
    }
    void RaiseSpeechTrigger(ShipSpeechTrigger trigger, const std::string& text) override {
        speech.emplace_back(trigger, text);
    }
    void ShipComputerSpeech(const std::string& line) override { computerLines.push_back(line); }
    void Flash(const engine::Component*, SystemFlash kind) override { flashes.push_back(kind); }
    // Notes the model's address and side but leaves the model where it is, so the test must keep
    // it alive for as long as it reads the entry.
    void TakeEngineExhaust(engine::Component* motionController, bool right, engine::GameObject& model) override {
        engineModels.push_back({motionController, right, &model});
    }
    // The explosion does not end by itself. The callback waits in finishExplosion until the test
    // runs it, which lets the state in between be checked. A second explosion replaces the waiting
    // callback, while the count shows both.
    void ExplodeReactor(std::function<void()> onFinished) override {
        ++explosions;
        finishExplosion = std::move(onFinished);
    }

    // Matches on the trigger alone, so the same trigger raised with different texts is counted
    // each time.
    int CountSpeech(ShipSpeechTrigger trigger) const {
        int n = 0;
        for (const auto& s : speech) n += s.first == trigger ? 1 : 0;
        return n;
    }

    bool landed = false;
    bool beamDisabled = false;
    bool blackHole = false;
    engine::Vector3 shipVelocity;
    std::map<const engine::Component*, float> influencerValues;
    bool blockCallIn = false;
    int fires = 0;
    // Starts as true, unlike the other flags, so a test of hidden overlays has to switch it off.
    bool showOverlays = true;
    ShipUpgradeStats upgrade;
    struct EngineModel {
        engine::Component* motionController;
        bool right;
        engine::GameObject* model;
    };
    std::vector<EngineModel> engineModels;
    std::vector<std::string> influences;
    std::vector<std::pair<ShipSpeechTrigger, std::string>> speech;
    std::vector<std::string> computerLines;
    std::vector<SystemFlash> flashes;
    int explosions = 0;
    // Empty until ExplodeReactor has been called with a callback; calling an empty std::function
    // throws std::bad_function_call.
    std::function<void()> finishExplosion;
};
