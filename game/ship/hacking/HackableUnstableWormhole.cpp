/*
 * Chooses where the wormhole leads when it starts and sends the ship there when its object is
 * hacked. GetCandidates filters the mission's areas, PickTargets turns them into a first and a
 * final target, and HackObject passes both to the comms services once. A wormhole locked at the
 * start is held back through its object's hackable flag until Unlock is called.
 */
#include "game/ship/hacking/HackableUnstableWormhole.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/hacking/HackableObject.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(HackableUnstableWormhole);

void HackableUnstableWormhole::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackableObject", m_hackableObject);
    engine::Field(v, "m_shouldGoToUnknownArea", m_shouldGoToUnknownArea);
    engine::Field(v, "m_unknownAreaTimerControllerPrefab", m_unknownAreaTimerControllerPrefab);
    engine::Field(v, "m_animationToPlay", m_animationToPlay);
    engine::Field(v, "m_lockedAtStart", m_lockedAtStart);
    engine::Field(v, "m_alwaysGoToAthena", m_alwaysGoToAthena);
}

int HackableUnstableWormhole::PickIndex(int count) const {
    // The count must be at least 1; PickTargets makes no pick from an empty list.
    if (m_randomIndex) return m_randomIndex(count);
    return engine::SharedRandom::Range(0, count);
}

std::vector<CommsArea> HackableUnstableWormhole::GetCandidates(const CommsServices& comms) {
    const CommsArea start = comms.GetStartArea();
    const int n = comms.GetSafestRouteJumps(comms.GetCurrentArea(), start);
    std::vector<CommsArea> candidates;
    // With the ship 5 jumps out the limit is 3, so an area 2 jumps from the start qualifies and
    // one 3 jumps away does not. At 2 jumps out the limit is 0, which no count of zero or more can
    // pass, so the start area is used.
    for (CommsArea area : comms.GetMissionAreas())
        if (area && area != start && comms.GetSafestRouteJumps(area, start) < n - 2) candidates.push_back(area);
    return candidates;
}

HackableUnstableWormhole::Targets HackableUnstableWormhole::PickTargets(const CommsServices& comms,
                                                                        bool alwaysGoToStart, bool goToUnknown,
                                                                        const std::function<int(int)>& pickIndex) {
    const std::vector<CommsArea> candidates = GetCandidates(comms);
    Targets t;
    // The condition covers both cases: an empty list or the flag gives the start area, and no
    // random pick is made.
    t.m_final = candidates.empty() || alwaysGoToStart ? comms.GetStartArea()
                                                      : candidates[pickIndex(static_cast<int>(candidates.size()))];
    // Without the detour both targets are the same area.
    t.m_first = goToUnknown ? comms.GetUnknownArea() : t.m_final;
    return t;
}

void HackableUnstableWormhole::Start() {
    // Both targets are settled here from the area the ship is in now; they are not worked out
    // again when the hack comes.
    const Targets t = PickTargets(CommsServices::Find(), m_alwaysGoToAthena, m_shouldGoToUnknownArea,
                                  [this](int count) { return PickIndex(count); });
    m_finalTargetArea = t.m_final;
    m_firstTargetArea = t.m_first;
    if (HackableObject* hackable = m_hackableObject.Get()) {
        hackable->OnObjectHacked.Subscribe(this, &HackableUnstableWormhole::HackObject);
        if (m_lockedAtStart) {
            m_locked = true;
            hackable->SetHackable(false);
        }
    }
}

void HackableUnstableWormhole::HackObject() {
    if (m_used) return;
    m_used = true;
    // The wormhole's own clip player shows it swallowing the ship.
    engine::ClipPlayer* player =
        m_animationToPlay.empty() ? nullptr : GetGameObject().GetComponent<engine::ClipPlayer>();
    // On the detour the ship goes to the unknown area first, and the final target and timer prefab
    // go along for the second leg. A direct jump passes null and an empty name for these.
    CommsServices::Find().StartWormholeJump(m_firstTargetArea, m_shouldGoToUnknownArea ? m_finalTargetArea : nullptr,
                                            m_shouldGoToUnknownArea ? m_unknownAreaTimerControllerPrefab : "", player,
                                            m_animationToPlay);
}

void HackableUnstableWormhole::Unlock() {
    m_locked = false;
    if (HackableObject* hackable = m_hackableObject.Get()) hackable->SetHackable(true);
}

void HackableUnstableWormhole::OnDestroy() {
    if (HackableObject* hackable = m_hackableObject.Get())
        hackable->OnObjectHacked.Unsubscribe(this, &HackableUnstableWormhole::HackObject);
}
