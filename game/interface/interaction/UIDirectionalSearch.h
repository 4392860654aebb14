// The controller's directional search, shared by the controller filters: from the highlighted
// selectable, the best candidate in a pushed direction, judged on screen through the interface
// camera that serves the highlighted one. Candidates are taken nearest first; among candidates
// less than a pixel apart the order is left as the mask listed them.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class UISelectable;
class UIInteractionFilterMask;

class UIDirectionalSearch {
public:
    struct Options {
        bool useHint = false;           // an explicit, usable neighbour wins outright
        bool useExclusion = true;       // skip selectables excluded from directional searches
        bool prioritiseNearer = false;  // the nearer-first walk instead of the threshold walk
    };

    // The pick: a candidate, or `from` itself when nothing lies in the direction (or the search
    // cannot be made). direction is a unit vector.
    static UISelectable* Find(UIInteractionFilterMask& mask, UISelectable& from, engine::Vector2 direction,
                              const Options& options);

    // A controller filter's search from its hover. `from` is null when no search could be made;
    // `to` is `from` itself when nothing lies that way.
    struct Step {
        UISelectable* from = nullptr;
        UISelectable* to = nullptr;
    };
    // Starts from the hover; when it is gone (or, with `needsEnabled`, cannot be interacted with)
    // `findBestHover` picks one first, and a start still unusable makes no search. No mask, no search.
    static Step FromHover(const engine::Handle<UISelectable>& hovered, UIInteractionFilterMask* mask,
                          engine::Vector2 direction, const Options& options, bool needsEnabled,
                          const std::function<void()>& findBestHover);
    // Where a two-panel filter goes when nothing lies further in its own panel: the other panel's
    // default item, when the push points its way (more than 0.75 along `toOther`); else nullptr.
    static UISelectable* HandOver(UIInteractionFilterMask* other, engine::Vector2 toOther, engine::Vector2 direction);

private:
    struct Candidate {
        UISelectable* selectable;
        engine::Vector3 screen;
        float distance;
    };
    static UISelectable* ThresholdWalk(const std::vector<Candidate>& sorted, UISelectable& from,
                                       engine::Vector3 reference, engine::Vector2 direction, bool useExclusion);
    static UISelectable* NearerFirstWalk(const std::vector<Candidate>& sorted, UISelectable& from,
                                         engine::Vector3 reference, engine::Vector2 direction, bool useExclusion);
};
