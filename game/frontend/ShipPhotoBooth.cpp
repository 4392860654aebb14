/*
 * Queues portrait requests and feeds them one at a time to a drawing step that may need several
 * frames for each. UpdateFor pairs a pooled texture with a copy of the record; Update first lets
 * the step advance, and only when it is free dresses the model and starts the next job. The copy
 * then moves to m_shipShown, which keeps it alive for as long as the model wears it.
 */
#include "game/frontend/ShipPhotoBooth.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/frame/display/DisplayUtils.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frontend/PhotoBoothTexture.h"

using OstervaineCommon::TexturePool;

VX_REGISTER_COMPONENT(ShipPhotoBooth);

namespace {
constexpr int32_t kPhotoAntiAliasing = 8;
constexpr int32_t kPhotoDepthBits = 24;
}  // namespace

ShipPhotoBooth::ShipPhotoBooth() = default;
ShipPhotoBooth::~ShipPhotoBooth() = default;

void ShipPhotoBooth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_shipGraphics", m_shipGraphics);
    engine::Field(v, "m_photoBoothLayer", m_photoBoothLayer);
}

void ShipPhotoBooth::Awake() {
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
}

void ShipPhotoBooth::UpdateFor(const ShipUpgradeData& ship) {
    TexturePool* pool = TexturePool::Instance();
    if (!pool) return;
    TexturePool::ActiveTexturePtr entry =
        GetOrMakeBoothTexture(*pool, ship.GetPhotoOwner(), c_width, c_height, kPhotoAntiAliasing,
                              engine::FilterMode::Bilinear, kPhotoDepthBits);
    if (!entry) return;
    // Set for a repeated request too, so a finished portrait reads as not ready until it is
    // redrawn.
    entry->SetWaitingInQueue();
    // A portrait already waiting is drawn once, of the newest record.
    for (Job& job : m_queue)
        if (job.texture == entry) {
            job.ship = std::make_shared<ShipUpgradeData>(ship);
            return;
        }
    m_queue.push_back({std::make_shared<ShipUpgradeData>(ship), std::move(entry)});
}

void ShipPhotoBooth::Update() {
    const PhotoBoothDrawing::Booth booth{m_camera.Get(), m_shipGraphics.Get(), m_photoBoothLayer};
    // While the step is busy the queue stays untouched: dressing the one model for another record
    // now would spoil the portrait in hand.
    if (m_drawingStep.Advance(booth)) return;
    while (!m_queue.empty() && booth.camera) {
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (!job.texture->GetTexture()) continue;  // the pool let it go meanwhile
        if (booth.ship) {
            booth.ship->OverrideWith(*job.ship, true, m_photoBoothLayer);
            DisplayUtils::SetLayer(booth.ship->GetGameObject(), m_photoBoothLayer);
        }
        // The model reads the record it wears, so the previous one goes only after the change.
        m_shipShown = std::move(job.ship);
        m_drawingStep.Start(booth, std::move(job.texture));
        return;
    }
    // Reached only when no portrait was started: the queue ran out or there is no camera.
    PhotoBoothDrawing::Rest(booth);
}
