/*
 * Draws one straight line between two transforms: waking hides it, and SetUp stores both end
 * positions, hands them to the line renderer and shows it.
 */
#include "game/campaign/briefing/CampaignMapJumpLaneDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

VX_REGISTER_COMPONENT(CampaignMapJumpLaneDisplay);

void CampaignMapJumpLaneDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lineRenderer", m_lineRenderer);
}

void CampaignMapJumpLaneDisplay::Awake() { HideLines(); }

void CampaignMapJumpLaneDisplay::SetUp(const engine::Transform& start, const engine::Transform& end) {
    // Kept even when no renderer is set, so GetLinePositions still answers; the points are a copy,
    // so a node that moves later needs a new SetUp.
    m_linePositions = {start.GetPosition(), end.GetPosition()};
    if (engine::LineRenderer* line = m_lineRenderer.Get()) {
        line->SetUseWorldSpace(true);
        line->SetPositions({m_linePositions[0], m_linePositions[1]});
    }
    DrawLines();
}

void CampaignMapJumpLaneDisplay::DrawLines() {
    if (engine::LineRenderer* line = m_lineRenderer.Get()) line->SetEnabled(true);
}

void CampaignMapJumpLaneDisplay::HideLines() {
    if (engine::LineRenderer* line = m_lineRenderer.Get()) line->SetEnabled(false);
}
