/*
 * Lays children out in a grid and rescales buttons, texts and pitch from reference values.
 * RepositionChildren places cells from the left, then shifts the whole block for centre or right
 * alignment. ScaleToAspectRatio resizes the children and, when spacing is scaled too, works out a
 * new pitch and calls RepositionChildren itself. Enabling, starting and newly applied settings all
 * lead into that rescaling, which can run repeatedly because it starts from the stored initial
 * sizes and not from the current ones.
 */
#include "game/interface/layout/LayoutGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererBounds.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(LayoutGrid);

void LayoutGrid::LayoutGridSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "aspectRatio", aspectRatio);
    engine::Field(v, "xScalingFactorSize", xScalingFactorSize);
    engine::Field(v, "yScalingFactorSize", yScalingFactorSize);
    engine::Field(v, "universalScalingFactorSize", universalScalingFactorSize);
    engine::Field(v, "xScalingFactorSpacing", xScalingFactorSpacing);
    engine::Field(v, "yScalingFactorSpacing", yScalingFactorSpacing);
    engine::Field(v, "universalScalingFactorSpacing", universalScalingFactorSpacing);
    engine::Field(v, "textScalingFactor", textScalingFactor);
    engine::Field(v, "xLiteralScale", xLiteralScale);
    engine::Field(v, "yLiteralScale", yLiteralScale);
    engine::Field(v, "universalLiteralScale", universalLiteralScale);
}

void LayoutGrid::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_horizontalAlignment", m_horizontalAlignment);
    engine::Field(v, "m_numberOfColumns", m_numberOfColumns);
    engine::Field(v, "m_paddingBetweenColumns", m_paddingBetweenColumns);
    engine::Field(v, "m_paddingBetweenRows", m_paddingBetweenRows);
    engine::Field(v, "m_useFixedSpacing", m_useFixedSpacing);
    engine::Field(v, "m_fixedSpacingX", m_fixedSpacingX);
    engine::Field(v, "m_fixedSpacingY", m_fixedSpacingY);
    engine::Field(v, "m_useFixedSpacingX", m_useFixedSpacingX);
    engine::Field(v, "m_useFixedSpacingY", m_useFixedSpacingY);
    engine::Field(v, "m_onlyEnabled", m_onlyEnabled);
    engine::Field(v, "m_roundPosition", m_roundPosition);
    engine::Field(v, "m_repositionOnEnable", m_repositionOnEnable);
    engine::Field(v, "m_shouldApplyChangesOnValidate", m_shouldApplyChangesOnValidate);
    engine::Field(v, "m_autoScaleToAspectRatio", m_autoScaleToAspectRatio);
    engine::Field(v, "m_autoScaleSpacing", m_autoScaleSpacing);
    engine::Field(v, "m_autoScaleText", m_autoScaleText);
    engine::Field(v, "m_xScalingFactorSize", m_xScalingFactorSize);
    engine::Field(v, "m_yScalingFactorSize", m_yScalingFactorSize);
    engine::Field(v, "m_universalScalingFactorSize", m_universalScalingFactorSize);
    engine::Field(v, "m_xScalingFactorSpacing", m_xScalingFactorSpacing);
    engine::Field(v, "m_yScalingFactorSpacing", m_yScalingFactorSpacing);
    engine::Field(v, "m_universalScalingFactorSpacing", m_universalScalingFactorSpacing);
    engine::Field(v, "m_textScalingFactor", m_textScalingFactor);
    engine::Field(v, "m_initialLayoutElementSize", m_initialLayoutElementSize);
    engine::Field(v, "m_initialSpacingX", m_initialSpacingX);
    engine::Field(v, "m_initialSpacingY", m_initialSpacingY);
    engine::Field(v, "m_shouldSetAllChildrenScalesToOne", m_shouldSetAllChildrenScalesToOne);
    engine::Field(v, "m_autoScaleLiteral", m_autoScaleLiteral);
    engine::Field(v, "m_xLiteralScale", m_xLiteralScale);
    engine::Field(v, "m_yLiteralScale", m_yLiteralScale);
    engine::Field(v, "m_universalLiteralScale", m_universalLiteralScale);
}

void LayoutGrid::OnEnable() {
    if (m_repositionOnEnable) RepositionChildren();
    if (m_autoScaleToAspectRatio) {
        // The second pass 0.1 s later also reaches children added or resized after the first.
        ScaleToAspectRatio();
        StartRoutine(DelayedScale(0.1));
    }
}

void LayoutGrid::Start() {
    // A further pass, separate from those OnEnable starts.
    if (m_autoScaleToAspectRatio) StartRoutine(DelayedScale(1.3));
}

// Reads the factors only after the wait, so settings applied in the meantime are the ones used.
engine::Routine LayoutGrid::DelayedScale(double seconds) {
    auto wait = engine::WaitSeconds(seconds);
    co_await wait;
    ScaleToAspectRatio();
}

void LayoutGrid::RepositionChildren() {
    engine::Transform& node = GetTransform();
    // The common flag fixes both axes; without it each axis can be fixed or measured on its own.
    const bool fixedX = m_useFixedSpacing || m_useFixedSpacingX;
    const bool fixedY = m_useFixedSpacing || m_useFixedSpacingY;
    int32_t column = 0;
    int32_t placed = 0;
    float x = 0.0f, y = 0.0f;
    // Holds just the children placed in this pass, so skipped ones are left out of the alignment
    // shift and keep their old position.
    std::vector<engine::Transform*> laidOut;
    for (size_t c = 0; c < node.GetChildCount(); ++c) {
        engine::Transform* child = node.GetChild(c);
        if (m_onlyEnabled && !child->GetGameObject().IsActiveInHierarchy()) continue;
        const engine::Bounds bounds =
            engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(child->GetGameObject());
        // x is the left edge of the cell and the child goes to its centre. Measured children 100
        // wide with padding 10 land at 50, 160 and 270; a fixed pitch of 100 gives 50, 150 and 250
        // whatever their widths.
        const float half = fixedX ? m_fixedSpacingX * 0.5f : bounds.extents.x;
        child->SetLocalPosition({x + half, y, child->GetLocalPosition().z});
        // With one column or fewer this is never true, so each child ends its own row.
        if (column < m_numberOfColumns - 1) {
            x = fixedX ? x + half + m_fixedSpacingX * 0.5f
                       : x + half + bounds.extents.x + static_cast<float>(m_paddingBetweenColumns);
            ++column;
        } else {
            // The row is as high as its last cell, not its tallest.
            column = 0;
            x = 0.0f;
            y -= fixedY ? m_fixedSpacingY : bounds.Size().y + m_paddingBetweenRows;
        }
        ++placed;
        laidOut.push_back(child);
    }

    // A fixed width counts whole pitches, and no more than one row holds: 2 children in 3 columns
    // at a pitch of 100 make 200. The measured width is taken from what is drawn, so it has to be
    // read after the loop above has moved the children.
    const float width = fixedX
                            ? m_fixedSpacingX * static_cast<float>(std::min(placed, std::max(m_numberOfColumns, 1)))
                            : engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(GetGameObject()).Size().x;
    if (m_horizontalAlignment != HorizontalAlignment::Left) {
        // For that width of 200, centring moves the block left by 100 and right alignment by 200,
        // so a right-aligned block ends at the node's origin.
        const float shift = m_horizontalAlignment == HorizontalAlignment::Centre ? width * 0.5f : width;
        for (engine::Transform* child : laidOut) {
            engine::Vector3 p = child->GetLocalPosition();
            p.x -= shift;
            // Rounding happens only as part of the shift; left-aligned children keep fractional
            // positions.
            child->SetLocalPosition(m_roundPosition ? RoundPosition(p) : p);
        }
    }
    if (m_shouldSetAllChildrenScalesToOne) SetChildrenScaleToOne();
    // The children's colliders must be where they are drawn before any touch is tested.
    engine::Physics::SyncTransforms();
}

void LayoutGrid::ScaleToAspectRatio() {
    constexpr float k = c_scaleConstant;
    // With all factors at 1 the default reference of 282 x 40 becomes about 118.05 x 16.74.
    const engine::Vector2 size(m_initialLayoutElementSize.x * m_xScalingFactorSize * m_universalScalingFactorSize * k,
                               m_initialLayoutElementSize.y * m_yScalingFactorSize * m_universalScalingFactorSize * k);
    engine::Transform& node = GetTransform();
    for (size_t c = 0; c < node.GetChildCount(); ++c) {
        engine::GameObject& child = node.GetChild(c)->GetGameObject();
        // Stays null for a child with neither kind of button; the cast below then yields null and
        // the text step is skipped.
        TextSetter* text = nullptr;
        if (auto* standard = child.GetComponent<StandardButton>()) {
            standard->SetSize(size);
            text = standard->GetTextSetter();
        } else if (auto* twoState = child.GetComponent<TwoStateButton>()) {
            twoState->UpdateSize(size);
            text = twoState->GetTextSetter();
        }
        if (m_autoScaleText)
            if (auto* mesh = dynamic_cast<MultiFontTextMesh*>(text)) {
                const float s = m_textScalingFactor * k;
                mesh->SetScale({s, s, 1});
                // The scale is cut to a whole number before it is multiplied: a text factor of 1
                // gives 0.42 and so height 0, a factor of 3 gives 1.26 and so 40. Infinity is
                // caught first because converting it to int is undefined.
                mesh->SetAreaHeight(std::isinf(s) ? 0 : 40 * static_cast<int>(std::trunc(s)));
                MultiFontTextMesh::Commit();
            }
        // The literal scale replaces the child's own and does not involve the constant k.
        if (m_autoScaleLiteral)
            child.GetTransform().SetLocalScale(
                {m_xLiteralScale * m_universalLiteralScale, m_yLiteralScale * m_universalLiteralScale, 1});
    }
    if (m_autoScaleSpacing) {
        // Worked out from the initial spacing, so repeated calls do not compound: 390 becomes
        // about 163.26 each time with factors of 1. The result overwrites any pitch set by hand,
        // and RepositionChildren uses it only on an axis whose spacing is fixed.
        m_fixedSpacingX = m_initialSpacingX * m_xScalingFactorSpacing * m_universalScalingFactorSpacing * k;
        m_fixedSpacingY = m_initialSpacingY * m_yScalingFactorSpacing * m_universalScalingFactorSpacing * k;
        RepositionChildren();
    }
    // Runs last, so when both options are on this reset wins over the literal scales set above.
    if (m_shouldSetAllChildrenScalesToOne) SetChildrenScaleToOne();
}

void LayoutGrid::ApplyLayoutGridSettings(const LayoutGridSettings* settings) {
    // With null the present factors stay and no rescaling is done.
    if (!settings) return;
    m_xScalingFactorSize = settings->xScalingFactorSize;
    m_yScalingFactorSize = settings->yScalingFactorSize;
    m_universalScalingFactorSize = settings->universalScalingFactorSize;
    m_xScalingFactorSpacing = settings->xScalingFactorSpacing;
    m_yScalingFactorSpacing = settings->yScalingFactorSpacing;
    m_universalScalingFactorSpacing = settings->universalScalingFactorSpacing;
    m_textScalingFactor = settings->textScalingFactor;
    m_xLiteralScale = settings->xLiteralScale;
    m_yLiteralScale = settings->yLiteralScale;
    m_universalLiteralScale = settings->universalLiteralScale;
    // Rescales at once, whether or not m_autoScaleToAspectRatio is set.
    ScaleToAspectRatio();
}

// Covers all children, including inactive ones that m_onlyEnabled keeps out of the cells.
void LayoutGrid::SetChildrenScaleToOne() {
    engine::Transform& node = GetTransform();
    for (size_t c = 0; c < node.GetChildCount(); ++c) node.GetChild(c)->SetLocalScale({1, 1, 1});
    engine::Log::Info("All children scales have been reset to (1,1,1).");
}

engine::Vector3 LayoutGrid::RoundPosition(const engine::Vector3& position) {
    return {static_cast<float>(engine::Mathf::RoundHalfEven(position.x)),
            static_cast<float>(engine::Mathf::RoundHalfEven(position.y)),
            static_cast<float>(engine::Mathf::RoundHalfEven(position.z))};
}

void LayoutGrid::ClearChildren() {
    engine::Transform& node = GetTransform();
    // Destruction waits for the end of the frame, so the child list keeps its length while this
    // loop walks it.
    for (size_t c = 0; c < node.GetChildCount(); ++c)
        engine::Runtime::Current().Destroy(&node.GetChild(c)->GetGameObject());
}

void LayoutGrid::ClearChildrenImmediate() {
    engine::Transform& node = GetTransform();
    // Immediate destruction changes the child list, so the children are gathered first. Handles
    // are used because destroying one object may take another with it; such a handle gives null
    // and is passed over.
    std::vector<engine::Handle<engine::GameObject>> children;
    for (size_t c = 0; c < node.GetChildCount(); ++c) children.emplace_back(&node.GetChild(c)->GetGameObject());
    for (const auto& child : children)
        if (engine::GameObject* o = child.Get()) engine::Runtime::Current().DestroyImmediate(o);
}
