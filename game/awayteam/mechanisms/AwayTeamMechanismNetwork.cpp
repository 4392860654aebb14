/*
 * Searches a level's object tree for faults in its mechanism links and returns the first one as
 * text. Check starts with the plates, areas and triggers, whose lists need only be free of empty
 * links. It then asks each mechanism for its links, builds a graph of the immediate ones and walks
 * it for loops. The table of kinds stands apart from this and serves lookups by name.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismNetwork.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/awayteam/inputs/AwayTeamAreaTriggerMechanism.h"
#include "game/awayteam/inputs/AwayTeamCharacterTrigger.h"
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace {

// The size must match the rows. One row too many does not compile; one too few leaves an entry
// with a null name, which FindKind would then compare against.
constexpr std::array<AwayTeamMechanismNetwork::Kind, 35> c_kinds = {{
    {"AwayTeamMechanismActivateAlarm", true},
    {"AwayTeamMechanismActivateTurret", true},
    {"AwayTeamMechanismAlertTimer", true},
    {"AwayTeamMechanismBreakRepairable", true},
    {"AwayTeamMechanismChangeMaterial", true},
    {"AwayTeamMechanismEnableParticleEmitters", true},
    {"AwayTeamMechanismFireSuppression", true},
    {"AwayTeamMechanismForcedReturnTimer", true},
    {"AwayTeamMechanismInvertSignal", true},
    {"AwayTeamMechanismMultiple", true},
    {"AwayTeamMechanismMultipleCounter", true},
    {"AwayTeamMechanismMultipleOnStart", true},
    {"AwayTeamMechanismOnOffHierarchies", true},
    {"AwayTeamMechanismOpenDoor", true},
    {"AwayTeamMechanismOverrideCamera", true},
    {"AwayTeamMechanismPurgeRooms", true},
    {"AwayTeamMechanismRescueNPC", true},
    {"AwayTeamMechanismRevealMap", true},
    {"AwayTeamMechanismRevealPause", true},
    {"AwayTeamMechanismSequence", true},
    {"AwayTeamMechanismSetAnimatorBool", true},
    {"AwayTeamMechanismSetClearEnemiesObjectiveCompletable", true},
    {"AwayTeamMechanismSetLightingObjectEmissive", true},
    {"AwayTeamMechanismSetObjectActive", true},
    {"AwayTeamMechanismSetPressurePlateFunctional", true},
    {"AwayTeamMechanismSetPressurePlateFunctionalArray", true},
    {"AwayTeamMechanismSetRoomLighting", true},
    {"AwayTeamMechanismSetStationActive", true},
    {"AwayTeamMechanismShowCommanderSpeech", true},
    {"AwayTeamMechanismShowTopBarHint", true},
    {"AwayTeamMechanismSpawnEnemies", true},
    {"AwayTeamMechanismToggle", true},
    {"AwayTeamMechanismTriggerOnce", true},
    {"AwayTeamMechanismUnlockDoor", true},
    {"MissionObjectiveAwayTeamMechanism", true},
}};

// Climbs from the component to the root, putting each parent's name in front and leaving the
// root's out: a Door under Room gives "Room/Door" and then the type in brackets. A component on
// the root itself gets the root's name, as its path would be empty.
std::string PathOf(const engine::Component& c, const engine::GameObject& root) {
    std::string path;
    for (const engine::Transform* t = &c.GetTransform(); t && t != &root.GetTransform(); t = t->GetParent())
        path = path.empty() ? t->GetGameObject().GetName() : t->GetGameObject().GetName() + "/" + path;
    return "\"" + (path.empty() ? root.GetName() : path) + "\" [" + c.GetTypeName() + "]";
}

// Names the first empty element by its index from 0; an empty string means that the whole list is
// linked.
std::string EmptyLinkIn(const AwayTeamMechanismList& list, const engine::Component& owner, const char* field,
                        const engine::GameObject& root) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) return PathOf(owner, root) + " " + field + "[" + std::to_string(i) + "]: a link to nothing";
    return {};
}

}  // namespace

std::span<const AwayTeamMechanismNetwork::Kind> AwayTeamMechanismNetwork::GetKinds() { return c_kinds; }

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// and the caller must not free it.
const AwayTeamMechanismNetwork::Kind* AwayTeamMechanismNetwork::FindKind(const std::string& name) {
    auto it = std::find_if(c_kinds.begin(), c_kinds.end(), [&](const Kind& k) { return name == k.name; });
    return it == c_kinds.end() ? nullptr : &*it;
}

std::string AwayTeamMechanismNetwork::Check(const engine::GameObject& levelRoot) {
    std::vector<AwayTeamPressurePlate*> plates;
    levelRoot.GetComponentsInChildren(plates, true);
    for (const AwayTeamPressurePlate* p : plates)
        if (std::string f = EmptyLinkIn(p->m_connectedMechanisms, *p, "m_connectedMechanisms", levelRoot); !f.empty())
            return f;
    std::vector<AwayTeamAreaTriggerMechanism*> areas;
    levelRoot.GetComponentsInChildren(areas, true);
    for (const AwayTeamAreaTriggerMechanism* a : areas)
        if (std::string f = EmptyLinkIn(a->m_connectedMechanisms, *a, "m_connectedMechanisms", levelRoot); !f.empty())
            return f;
    std::vector<AwayTeamCharacterTrigger*> triggers;
    levelRoot.GetComponentsInChildren(triggers, true);
    for (const AwayTeamCharacterTrigger* t : triggers)
        if (std::string f = EmptyLinkIn(t->m_mechanisms, *t, "m_mechanisms", levelRoot); !f.empty()) return f;

    std::vector<AwayTeamMechanism*> mechanisms;
    levelRoot.GetComponentsInChildren(mechanisms, true);
    std::unordered_map<const AwayTeamMechanism*, std::vector<AwayTeamMechanism*>> edges;
    std::vector<AwayTeamMechanismLink> links;
    for (AwayTeamMechanism* m : mechanisms) {
        links.clear();
        m->GetLinks(links);
        // Makes an entry even for a mechanism without immediate links, so the walk finds an empty
        // list for it.
        std::vector<AwayTeamMechanism*>& out = edges[m];
        for (size_t i = 0; i < links.size(); ++i) {
            // This holds for delayed links too, while only immediate ones enter the graph: a loop
            // with a delay in it does not run within one call.
            if (!links[i].target) return PathOf(*m, levelRoot) + ": link " + std::to_string(i) + " is to nothing";
            if (links[i].immediate) out.push_back(links[i].target.Get());
        }
    }

    // Depth first without recursion (chains may be long); a link back onto the path is a loop.
    enum class Mark { New, OnPath, Done };
    // Looking up a mechanism not yet marked adds it with the zero value, so New must stay the
    // first enumerator.
    std::unordered_map<const AwayTeamMechanism*, Mark> marks;
    // One level of the walk: the mechanism and the index of its next link to follow, so the walk
    // can resume there after a deeper one is finished.
    struct Frame {
        AwayTeamMechanism* at;
        size_t next;
    };
    for (AwayTeamMechanism* start : mechanisms) {
        // Starting from each mechanism in turn reaches chains that are not connected. One already
        // walked from an earlier start is skipped.
        if (marks[start] != Mark::New) continue;
        std::vector<Frame> path{{start, 0}};
        marks[start] = Mark::OnPath;
        while (!path.empty()) {
            Frame& top = path.back();
            const std::vector<AwayTeamMechanism*>& out = edges[top.at];
            if (top.next == out.size()) {
                marks[top.at] = Mark::Done;
                path.pop_back();
                continue;
            }
            // The index moves on before anything is pushed, because push_back may move the frames
            // and leave top dangling.
            AwayTeamMechanism* to = out[top.next++];
            const Mark mark = marks[to];
            if (mark == Mark::New) {
                marks[to] = Mark::OnPath;
                path.push_back({to, 0});
            } else if (mark == Mark::OnPath) {
                // The loop is the part of the path from the link's target to its end. With A, B, C
                // on the path and C linking to B, it is B and C, and A is not looked at. The
                // message names the first sensitive member and the mechanism whose link closes the
                // loop. If no member is sensitive, the loop is allowed and the walk goes on.
                auto from = std::find_if(path.begin(), path.end(), [&](const Frame& f) { return f.at == to; });
                for (auto it = from; it != path.end(); ++it)
                    if (it->at->IsReentrySensitive())
                        return PathOf(*it->at, levelRoot) + ": a loop of signals comes back into it through " +
                               PathOf(*path.back().at, levelRoot);
            }
        }
    }
    return {};
}
