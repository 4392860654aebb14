// A wormhole that, once hacked, throws the ship to another area of the mission: one much nearer
// the start area when there is one, else the start area itself, perhaps by way of the unknown area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/comms/CommsServices.h"

class HackableObject;

class HackableUnstableWormhole : public engine::Component {
public:
    struct Targets {
        CommsArea m_first = nullptr;
        CommsArea m_final = nullptr;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void HackObject();
    void Unlock();

    // Areas other than the start whose safest route to the start is shorter than the current
    // area's by more than two jumps.
    static std::vector<CommsArea> GetCandidates(const CommsServices& comms);
    static Targets PickTargets(const CommsServices& comms, bool alwaysGoToStart, bool goToUnknown,
                               const std::function<int(int)>& pickIndex);

    engine::Handle<HackableObject> m_hackableObject;
    bool m_shouldGoToUnknownArea = false;
    std::string m_unknownAreaTimerControllerPrefab;
    std::string m_animationToPlay;
    bool m_lockedAtStart = false;
    bool m_alwaysGoToAthena = false;
    CommsArea m_finalTargetArea = nullptr;
    CommsArea m_firstTargetArea = nullptr;
    bool m_locked = false;
    bool m_used = false;

    std::function<int(int)> m_randomIndex;

private:
    int PickIndex(int count) const;
};
