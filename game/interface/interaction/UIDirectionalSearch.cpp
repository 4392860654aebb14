/*
 * Works out which selectable a controller push leads to. FromHover settles the starting point,
 * asking the caller for one when the hover is unusable, and passes it to Find. Find tries the
 * explicit hint, then projects the mask's selectables to the screen, sorts them by distance and
 * gives them to one of two walks. Both walks rate candidates with Measure and return the start
 * itself when none qualifies.
 */
#include "game/interface/interaction/UIDirectionalSearch.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/filters/UIInteractionFilterMask.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"

namespace {
// The alignment of a candidate with the pushed direction, and its distance on screen.
void Measure(engine::Vector3 candidate, engine::Vector3 reference, engine::Vector2 direction, float& alignment,
             float& length) {
    const engine::Vector2 offset(candidate.x - reference.x, candidate.y - reference.y);
    // For a push of (1, 0) and an offset of (30, 40) the length is 50, the unit vector (0.6, 0.8)
    // and the alignment 0.6. A candidate practically on top of the reference gets a zero vector
    // and alignment 0, which neither walk accepts; it also avoids a division by zero.
    length = offset.Magnitude();
    const engine::Vector2 unit = length > 0.00001f ? offset / length : engine::Vector2();
    alignment = engine::Vector2::Dot(direction, unit);
}
}  // namespace

UIDirectionalSearch::Step UIDirectionalSearch::FromHover(const engine::Handle<UISelectable>& hovered,
                                                         UIInteractionFilterMask* mask, engine::Vector2 direction,
                                                         const Options& options, bool needsEnabled,
                                                         const std::function<void()>& findBestHover) {
    auto usable = [needsEnabled](UISelectable* s) { return s && (!needsEnabled || s->IsInteractionEnabled()); };
    UISelectable* from = hovered.Get();
    if (!usable(from)) {
        findBestHover();
        // `hovered` refers to the caller's own handle, which findBestHover is expected to change;
        // passing a copy would make this second read useless.
        from = hovered.Get();
        if (!usable(from)) return {};
    }
    if (!mask) return {};
    return {from, Find(*mask, *from, direction, options)};
}

UISelectable* UIDirectionalSearch::HandOver(UIInteractionFilterMask* other, engine::Vector2 toOther,
                                            engine::Vector2 direction) {
    // For unit vectors, 0.75 means within about 41 degrees of the other panel's direction.
    if (!other || engine::Vector2::Dot(direction, toOther) <= 0.75f) return nullptr;
    return other->GetDefaultItem();
}

UISelectable* UIDirectionalSearch::Find(UIInteractionFilterMask& mask, UISelectable& from, engine::Vector2 direction,
                                        const Options& options) {
    if (options.useHint) {
        UISelectable* hint = from.GetHint(direction);
        // A disabled or excluded hint falls through to the search. The exclusion counts here even
        // when `useExclusion` is off.
        if (hint && hint->IsInteractionEnabled() && !hint->ExcludeFromDirectionalSearches()) return hint;
    }
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* uiCamera = stack ? stack->GetCameraFor(from) : nullptr;
    const engine::Camera* camera = uiCamera ? uiCamera->GetCamera() : nullptr;
    // Without a camera nothing can be compared on screen, and returning the start means no move.
    if (!camera) return &from;

    std::vector<UISelectable*> all;
    mask.GetAllSelectable(all);
    const engine::Vector3 reference = camera->WorldToScreenPoint(from.GetTransform().GetPosition());
    std::vector<Candidate> candidates;
    for (UISelectable* s : all) {
        // Selectables served by another camera are left out, as their screen points would come
        // from a different projection. `stack` cannot be null here, since `camera` was reached
        // through it.
        if (s == &from || stack->GetCameraFor(*s) != uiCamera) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint(s->GetTransform().GetPosition());
        candidates.push_back({s, screen, (screen - reference).Magnitude()});
    }
    // Both walks rely on nearest first; candidates at equal distance keep the order the mask gave
    // them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return options.prioritiseNearer ? NearerFirstWalk(candidates, from, reference, direction, options.useExclusion)
                                    : ThresholdWalk(candidates, from, reference, direction, options.useExclusion);
}

// Each pick raises the bar for those farther away. If the nearest is aligned at 0.8, the threshold
// becomes 0.925: a farther one at 0.9 loses, while one at 0.94 takes over and lifts the threshold
// to its cap of 0.95. Without the cap, a pick at 0.9 would set 1.025, which no alignment can
// exceed.
UISelectable* UIDirectionalSearch::ThresholdWalk(const std::vector<Candidate>& sorted, UISelectable& from,
                                                 engine::Vector3 reference, engine::Vector2 direction,
                                                 bool useExclusion) {
    UISelectable* pick = &from;
    float threshold = 0.75f;
    for (const Candidate& c : sorted) {
        if (useExclusion && c.selectable->ExcludeFromDirectionalSearches()) continue;
        float alignment, length;
        Measure(c.screen, reference, direction, alignment, length);
        if (alignment <= threshold) continue;
        pick = c.selectable;
        if (alignment > 0.95f) break;
        // A farther candidate must be clearly better aligned to win.
        threshold = std::min(alignment + 0.125f, 0.95f);
    }
    return pick;
}

// The score is the distance covered along the push, so length 100 at alignment 0.6 scores 60. A
// later candidate must have both a lower score and a better alignment to replace the pick: length
// 110 at 0.9 scores 99 and does not. Candidates at 0.5 or less, 60 degrees or more off the push,
// are not considered.
UISelectable* UIDirectionalSearch::NearerFirstWalk(const std::vector<Candidate>& sorted, UISelectable& from,
                                                   engine::Vector3 reference, engine::Vector2 direction,
                                                   bool useExclusion) {
    UISelectable* pick = &from;
    float bestAlignment = 0.5f;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : sorted) {
        if (useExclusion && c.selectable->ExcludeFromDirectionalSearches()) continue;
        float alignment, length;
        Measure(c.screen, reference, direction, alignment, length);
        const float score = length * alignment;
        if (score < bestScore && alignment > bestAlignment) {
            pick = c.selectable;
            bestScore = score;
            bestAlignment = alignment;
        }
    }
    return pick;
}
