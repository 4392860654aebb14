/*
 * Moves a picture through up to two stages: m_dressed while the ship's parts load, then m_drawing
 * for the frame in which the camera draws it. Advance comes first in a frame, since it finishes
 * the last picture before Draw puts another in m_drawing; Start takes a new one when Advance
 * returned false.
 */
#include "game/frontend/PhotoBoothDrawing.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/frame/display/DisplayUtils.h"

bool PhotoBoothDrawing::Advance(const Booth& booth) {
    if (m_drawing) {
        m_drawing->SetQueueFinished();
        m_drawing.reset();
    }
    if (!m_dressed) return false;
    // The count rises only while parts load. Start sets it to 0, so the 29th call still waits and
    // the 30th draws with whatever has arrived.
    if (PartsLoading(booth) && ++m_framesWaited < c_maxFramesForParts) return true;
    Draw(booth, std::move(m_dressed));
    return true;
}

void PhotoBoothDrawing::Start(const Booth& booth, Texture texture) {
    if (PartsLoading(booth)) {
        m_dressed = std::move(texture);
        m_framesWaited = 0;
        // Left on, the camera would draw the half-dressed ship into its previous target.
        if (booth.camera) booth.camera->SetEnabled(false);
        return;
    }
    Draw(booth, std::move(texture));
}

void PhotoBoothDrawing::Rest(const Booth& booth) {
    if (!booth.camera) return;
    booth.camera->SetEnabled(false);
    booth.camera->SetTargetTexture(nullptr);
}

bool PhotoBoothDrawing::PartsLoading(const Booth& booth) { return booth.ship && booth.ship->IsStillDressing(); }

void PhotoBoothDrawing::Draw(const Booth& booth, Texture texture) {
    if (!booth.camera || !texture->GetTexture()) return;
    // Parts that arrived while it waited join the booth's layer too.
    if (booth.ship) DisplayUtils::SetLayer(booth.ship->GetGameObject(), booth.layer);
    booth.camera->SetTargetTexture(texture->GetRenderTexture());
    booth.camera->SetEnabled(true);
    m_drawing = std::move(texture);
}
