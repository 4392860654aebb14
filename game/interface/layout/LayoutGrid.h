// Rows and columns of the node's children: cells measured by the children's drawn bounds (with
// column and row padding) or at a fixed pitch, aligned left, centred or right, optionally rounded
// to whole units. Its rescaling sizes the buttons (and optionally their texts and the pitch) for
// the current screen from a reference button size, by factors the front end sets per aspect ratio.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/interface/layout/LayoutController.h"

class LayoutGrid : public LayoutController {
public:
    enum class HorizontalAlignment : int32_t { Left = 0, Right = 1, Centre = 2 };

    // The scaling values the front end's resolution-dependent transform hands over, interpolated
    // for the screen's aspect ratio (aspectRatio is its own and not copied).
    struct LayoutGridSettings {
        float aspectRatio = 0.0f;
        float xScalingFactorSize = 1.0f;
        float yScalingFactorSize = 1.0f;
        float universalScalingFactorSize = 1.0f;
        float xScalingFactorSpacing = 1.0f;
        float yScalingFactorSpacing = 1.0f;
        float universalScalingFactorSpacing = 1.0f;
        float textScalingFactor = 1.0f;
        float xLiteralScale = 1.0f;
        float yLiteralScale = 1.0f;
        float universalLiteralScale = 1.0f;
        void VisitFields(engine::FieldVisitor& v);
    };

    static constexpr float c_scaleConstant = 0.41860464f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Start() override;

    void RepositionChildren() override;
    void ScaleToAspectRatio();
    // Nothing for no settings.
    void ApplyLayoutGridSettings(const LayoutGridSettings* settings);
    void SetChildrenScaleToOne();
    // Each coordinate to the nearest whole number, halves to the even neighbour.
    static engine::Vector3 RoundPosition(const engine::Vector3& position);
    // At the end of the frame, or at once.
    void ClearChildren();
    void ClearChildrenImmediate();

    int32_t GetNumberOfColumns() const { return m_numberOfColumns; }
    void SetNumberOfColumns(int32_t columns) { m_numberOfColumns = columns; }
    float GetPaddingBetweenRows() const { return m_paddingBetweenRows; }
    void SetPaddingBetweenRows(float padding) { m_paddingBetweenRows = padding; }
    float GetXScalingFactorSpacing() const { return m_xScalingFactorSpacing; }
    void SetXScalingFactorSpacing(float factor) { m_xScalingFactorSpacing = factor; }
    float GetYScalingFactorSpacing() const { return m_yScalingFactorSpacing; }
    void SetYScalingFactorSpacing(float factor) { m_yScalingFactorSpacing = factor; }
    float GetFixedSpacingY() const { return m_fixedSpacingY; }
    void SetFixedSpacingY(float spacing) { m_fixedSpacingY = spacing; }
    float GetFixedSpacingX() const { return m_fixedSpacingX; }

    // Scene values, for code-built screens and tests.
    void SetAlignment(HorizontalAlignment alignment, bool round = false) {
        m_horizontalAlignment = alignment;
        m_roundPosition = round;
    }
    void SetMeasuredSpacing(int32_t columnPadding, float rowPadding) {
        m_useFixedSpacing = m_useFixedSpacingX = m_useFixedSpacingY = false;
        m_paddingBetweenColumns = columnPadding;
        m_paddingBetweenRows = rowPadding;
    }
    void SetFixedSpacing(float x, float y) {
        m_useFixedSpacing = true;
        m_fixedSpacingX = x;
        m_fixedSpacingY = y;
    }
    void SetOnlyEnabled(bool only) { m_onlyEnabled = only; }
    void SetAutoScale(bool onEnable, bool spacing, bool text) {
        m_autoScaleToAspectRatio = onEnable;
        m_autoScaleSpacing = spacing;
        m_autoScaleText = text;
    }
    void SetTextScalingFactor(float factor) { m_textScalingFactor = factor; }
    void SetRepositionOnEnable(bool reposition) { m_repositionOnEnable = reposition; }

private:
    engine::Routine DelayedScale(double seconds);

    HorizontalAlignment m_horizontalAlignment = HorizontalAlignment::Left;
    int32_t m_numberOfColumns = 1;
    int32_t m_paddingBetweenColumns = 0;
    float m_paddingBetweenRows = 0.0f;
    bool m_useFixedSpacing = false;
    float m_fixedSpacingX = 0.0f;
    float m_fixedSpacingY = 0.0f;
    bool m_useFixedSpacingX = false;
    bool m_useFixedSpacingY = false;
    bool m_onlyEnabled = false;
    bool m_roundPosition = false;
    bool m_repositionOnEnable = false;
    bool m_shouldApplyChangesOnValidate = false;
    bool m_autoScaleToAspectRatio = false;
    bool m_autoScaleSpacing = false;
    bool m_autoScaleText = false;
    float m_xScalingFactorSize = 1.0f;
    float m_yScalingFactorSize = 1.0f;
    float m_universalScalingFactorSize = 1.0f;
    float m_xScalingFactorSpacing = 1.0f;
    float m_yScalingFactorSpacing = 1.0f;
    float m_universalScalingFactorSpacing = 1.0f;
    float m_textScalingFactor = 1.0f;
    engine::Vector2 m_initialLayoutElementSize{282, 40};
    float m_initialSpacingX = 390.0f;
    float m_initialSpacingY = 96.0f;
    bool m_shouldSetAllChildrenScalesToOne = false;
    bool m_autoScaleLiteral = false;
    float m_xLiteralScale = 1.0f;
    float m_yLiteralScale = 1.0f;
    float m_universalLiteralScale = 1.0f;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<LayoutGrid::HorizontalAlignment> {
    static constexpr std::array<const char*, 3> names{"Left", "Right", "Centre"};
};
