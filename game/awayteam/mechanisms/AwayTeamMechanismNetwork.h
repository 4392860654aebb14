// The links of an away level's mechanisms, checked when the level is loaded: every list element
// must name a mechanism, and no chain of signals that run within one call may come back into a
// kind that such a loop would drive without end (a fan, counter, toggle or invert). Also the
// table of every mechanism kind a level may name, and whether this build has it yet.
#pragma once

#include <span>
#include <string>

namespace engine {
class GameObject;
}

class AwayTeamMechanismNetwork {
public:
    struct Kind {
        const char* name;
        bool built;
    };
    static std::span<const Kind> GetKinds();
    // Null for a name that is no mechanism kind.
    static const Kind* FindKind(const std::string& name);

    // The first fault under the level's root, naming the mechanism's path and kind; empty when sound.
    static std::string Check(const engine::GameObject& levelRoot);
};
