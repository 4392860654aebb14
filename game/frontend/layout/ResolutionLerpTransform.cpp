/*
 * Blends a target's transform between authored settings according to the screen's aspect ratio.
 * Start applies the blend at once and Update repeats it at intervals of unscaled time.
 * UpdateResolutionLerp chooses the two settings and the weight, ApplyTransformLerp writes the
 * transform and optionally sprite sizes, and ApplyLayoutGridScaling blends a grid's factors by its
 * own list. Results are computed from the settings rather than from the current state, so repeated
 * runs do not drift.
 */
#include "game/frontend/layout/ResolutionLerpTransform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "game/frontend/layout/AspectBracket.h"
#include "game/frontend/layout/SpriteSizeCustomizer.h"

VX_REGISTER_COMPONENT(ResolutionLerpTransform);

namespace {
engine::Vector3 Lerp3(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
float LerpF(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void ResolutionLerpTransform::SpriteCustomizerData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "customizer", customizer);
    engine::Field(v, "spriteSize", spriteSize);
}

void ResolutionLerpTransform::TransformSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "aspectRatio", aspectRatio);
    engine::Field(v, "position", position);
    engine::Field(v, "scale", scale);
    engine::Field(v, "rotation", rotation);
    engine::Field(v, "spriteCustomizerList", spriteCustomizerList);
}

void ResolutionLerpTransform::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "targetTransform", targetTransform);
    engine::Field(v, "settings4_3", settings4_3);
    engine::Field(v, "settings21_5_9", settings21_5_9);
    engine::Field(v, "anchor", anchor);
    engine::Field(v, "shouldUseResolutionList", shouldUseResolutionList);
    engine::Field(v, "resolutionList", resolutionList);
    engine::Field(v, "updateInterval", updateInterval);
    engine::Field(v, "shouldApplyChangesOnEdit", shouldApplyChangesOnEdit);
    engine::Field(v, "shouldDebugAspectRatio", shouldDebugAspectRatio);
    engine::Field(v, "debugAspectRatio", debugAspectRatio);
    engine::Field(v, "currentPreset", currentPreset);
    engine::Field(v, "shouldLerpSpriteSize", shouldLerpSpriteSize);
    engine::Field(v, "shouldUpdateLayoutGrid", shouldUpdateLayoutGrid);
    engine::Field(v, "targetLayoutGrid", targetLayoutGrid);
    engine::Field(v, "layoutGridSettingsList", layoutGridSettingsList);
}

void ResolutionLerpTransform::Start() {
    // Holds the time of the last update rather than a duration, so the first Update waits a full
    // interval from here.
    elapsedTime = static_cast<float>(engine::Time::UnscaledTime());
    // Authoring previews never reach play.
    shouldApplyChangesOnEdit = false;
    shouldDebugAspectRatio = false;
    // Runs after the debug flag is cleared, so the first blend uses the real screen ratio.
    UpdateResolutionLerp();
}

void ResolutionLerpTransform::Update() {
    const float now = static_cast<float>(engine::Time::UnscaledTime());
    // With an interval of 0.5 and a last run at 10.0, frames before 10.5 return here. An interval
    // of 0 updates on every frame.
    if (now < elapsedTime + updateInterval) return;
    UpdateResolutionLerp();
    elapsedTime = now;
}

float ResolutionLerpTransform::GetAspectRatio() const {
    if (shouldDebugAspectRatio) return debugAspectRatio;
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole-number division
    // would give 1.
    return static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
}

void ResolutionLerpTransform::UpdateResolutionLerp() {
    const float aspect = GetAspectRatio();
    // AspectBracket::Find needs two entries, so a shorter list falls back to the fixed pair.
    if (shouldUseResolutionList && resolutionList.size() >= 2) {
        // With ratios 1.0, 1.5 and 2.0, an aspect of 1.75 picks the last two at t 0.5. An aspect
        // of 2.5 lies in no pair, so the first and last are used with t clamped to 1, which gives
        // the last entry.
        const AspectBracket b = AspectBracket::Find(resolutionList, aspect);
        ApplyTransformLerp(resolutionList[b.lower], resolutionList[b.upper], b.t);
    } else {
        ApplyTransformLerp(settings4_3, settings21_5_9, engine::Mathf::Clamp01((aspect - c_fourByThree) / c_fixedSpan));
    }
    if (shouldUpdateLayoutGrid && targetLayoutGrid.IsAlive()) ApplyLayoutGridScaling(aspect);
}

void ResolutionLerpTransform::ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper,
                                                 float t) {
    t = engine::Mathf::Clamp01(t);
    m_lastT = t;
    engine::Transform* target = targetTransform.Get();
    if (target) {
        target->SetLocalPosition(Lerp3(lower.position, upper.position, t));
        target->SetLocalScale(Lerp3(lower.scale, upper.scale, t));
        // Angles are blended number by number, not along the shortest turn: halfway from 350 to 10
        // is 180, so authored angles should be close in value.
        target->SetLocalEulerAngles(Lerp3(lower.rotation, upper.rotation, t));
        // A notch or rounded corner on the left: side-anchored objects step clear of it.
        const float inset = engine::Screen::GetSafeArea().x;
        // The shift follows SetLocalPosition, which resets the position on each run, so it does
        // not add up. An inset of 0.5 moves a Right anchor by -0.5 and any other non-default
        // anchor by 0.5.
        if (inset > 0.0f && anchor != AnchorPosition::Default)
            target->Translate({anchor == AnchorPosition::Right ? -inset : inset, 0.0f, 0.0f});
    }
    // Sprite sizes do not depend on the target, so they are still blended when it is absent.
    if (!shouldLerpSpriteSize || lower.spriteCustomizerList.empty()) return;
    for (const SpriteCustomizerData& from : lower.spriteCustomizerList) {
        SpriteSizeCustomizer* customizer = from.customizer.Get();
        if (!customizer) continue;
        // Entries are paired by customizer, not by index, so the two lists may differ in order.
        // One with no partner in the upper list keeps its size.
        const auto to = std::find_if(upper.spriteCustomizerList.begin(), upper.spriteCustomizerList.end(),
                                     [&](const SpriteCustomizerData& d) { return d.customizer.Get() == customizer; });
        if (to == upper.spriteCustomizerList.end()) continue;
        customizer->SetSize(
            {LerpF(from.spriteSize.x, to->spriteSize.x, t), LerpF(from.spriteSize.y, to->spriteSize.y, t)});
    }
}

void ResolutionLerpTransform::ApplyLayoutGridScaling(float aspectRatio) {
    LayoutGrid* grid = targetLayoutGrid.Get();
    if (!grid || layoutGridSettingsList.size() < 2) return;
    const AspectBracket b = AspectBracket::Find(layoutGridSettingsList, aspectRatio);
    const LayoutGridSettings& lo = layoutGridSettingsList[b.lower];
    const LayoutGridSettings& hi = layoutGridSettingsList[b.upper];
    LayoutGridSettings s;
    // The ratio is the actual one, not a blend, since outside the list's range a blend would stop
    // at an end entry.
    s.aspectRatio = aspectRatio;
    const auto mix = [&](float LayoutGridSettings::*f) { s.*f = LerpF(lo.*f, hi.*f, b.t); };
    // Walks the factors by member pointer. A new float setting has to be added here, or it reaches
    // the grid with its default value.
    for (float LayoutGridSettings::*f :
         {&LayoutGridSettings::xScalingFactorSize, &LayoutGridSettings::yScalingFactorSize,
          &LayoutGridSettings::universalScalingFactorSize, &LayoutGridSettings::xScalingFactorSpacing,
          &LayoutGridSettings::yScalingFactorSpacing, &LayoutGridSettings::universalScalingFactorSpacing,
          &LayoutGridSettings::textScalingFactor, &LayoutGridSettings::xLiteralScale,
          &LayoutGridSettings::yLiteralScale, &LayoutGridSettings::universalLiteralScale})
        mix(f);
    grid->ApplyLayoutGridSettings(&s);
}

// Returns the list entry nearest to the current ratio, or null for an empty list. On a tie the
// earlier entry stays, as the comparison is strict. The pointer refers into resolutionList, so
// changing that list can invalidate it.
const ResolutionLerpTransform::TransformSettings* ResolutionLerpTransform::GetClosestAspectRatioSetting() const {
    const float aspect = GetAspectRatio();
    const TransformSettings* best = nullptr;
    for (const TransformSettings& s : resolutionList)
        if (!best || std::abs(s.aspectRatio - aspect) < std::abs(best->aspectRatio - aspect)) best = &s;
    return best;
}
