// Lays an interface object out for the screen's shape: between the two authored settings that
// bracket the aspect ratio (a list, or the fixed 4:3 and 21.5:9 pair) it interpolates the target's
// local position, scale and rotation, and where asked sprite sizes and a layout grid's factors.
// A target anchored to one side moves clear of a left screen inset. Refreshed every
// updateInterval seconds of real time, so a resized window or a turned device catches up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/layout/LayoutGrid.h"

namespace engine {
class Transform;
}
class SpriteSizeCustomizer;

class ResolutionLerpTransform : public engine::Component {
public:
    struct SpriteCustomizerData {
        engine::Handle<SpriteSizeCustomizer> customizer;
        engine::Vector2 spriteSize;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct TransformSettings {
        float aspectRatio = 0.0f;
        engine::Vector3 position;
        engine::Vector3 scale{1, 1, 1};
        engine::Vector3 rotation;
        std::vector<SpriteCustomizerData> spriteCustomizerList;
        TransformSettings() = default;
        explicit TransformSettings(float aspect) : aspectRatio(aspect) {}
        void VisitFields(engine::FieldVisitor& v);
    };
    using LayoutGridSettings = LayoutGrid::LayoutGridSettings;
    enum class AnchorPosition : int32_t { Default = 0, Left = 1, Right = 2 };
    enum class ResolutionPreset : int32_t { FourByThree = 0, TwentyOnePointFiveByNine = 1 };

    // 4:3 and 21.5:9, the narrowest and widest screens laid out by hand.
    static constexpr float c_fourByThree = 1.3333334f;
    static constexpr float c_fixedSpan = 1.0555555f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void UpdateResolutionLerp();
    void ApplyTransformLerp(const TransformSettings& lower, const TransformSettings& upper, float t);
    void ApplyLayoutGridScaling(float aspectRatio);
    // The list entry nearest the current aspect ratio (the first of equals); nullptr for an empty list.
    const TransformSettings* GetClosestAspectRatioSetting() const;
    void ApplyLinkedPositionUpdates() {}
    void ApplyLinkedScaleUpdates() {}
    // The preview value when asked for, else the screen's width over its height.
    float GetAspectRatio() const;
    // Where the last refresh fell between its two settings.
    float GetLastT() const { return m_lastT; }

    engine::Handle<engine::Transform> targetTransform;
    TransformSettings settings4_3{c_fourByThree};
    TransformSettings settings21_5_9{21.5f / 9.0f};
    AnchorPosition anchor = AnchorPosition::Default;
    bool shouldUseResolutionList = false;
    std::vector<TransformSettings> resolutionList;
    float updateInterval = 0.1f;
    bool shouldApplyChangesOnEdit = false;
    bool shouldDebugAspectRatio = false;
    float debugAspectRatio = 1.777f;
    ResolutionPreset currentPreset = ResolutionPreset::FourByThree;
    bool shouldLerpSpriteSize = false;
    bool shouldUpdateLayoutGrid = false;
    engine::Handle<LayoutGrid> targetLayoutGrid;
    std::vector<LayoutGridSettings> layoutGridSettingsList;
    float elapsedTime = 0.0f;

private:
    float m_lastT = 0.0f;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<ResolutionLerpTransform::AnchorPosition> {
    static constexpr std::array<const char*, 3> names{"Default", "Left", "Right"};
};
template <>
struct engine::EnumNames<ResolutionLerpTransform::ResolutionPreset> {
    static constexpr std::array<const char*, 2> names{"FourByThree", "TwentyOnePointFiveByNine"};
};
