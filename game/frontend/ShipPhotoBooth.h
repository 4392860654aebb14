// Ship portraits: the booth's ship model, dressed from the record (livery and every slot's parts,
// on the booth's layer), drawn by the booth's own camera into the 512 by 256 texture the texture
// pool holds for the record's photo owner, one request a frame. The picture waits a few frames for
// parts still loading and for the ship's livery; the camera is on only while it has one to draw.
//
// The queue keeps snapshots of the records, so a record that goes away while its portrait waits
// leaves nothing dangling; a texture the pool dropped meanwhile is skipped.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipPhotoRenderer.h"
#include "game/frontend/PhotoBoothDrawing.h"

namespace engine {
class Camera;
}
class ShipGraphics;

class ShipPhotoBooth final : public ShipPhotoRenderer {
public:
    static constexpr int32_t c_width = 512;
    static constexpr int32_t c_height = 256;

    ShipPhotoBooth();
    ~ShipPhotoBooth() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Finishes the portrait drawn last frame, then dresses the model for the next one.
    void Update() override;

    void UpdateFor(const ShipUpgradeData& ship) override;
    bool IsProcessing() const { return m_drawingStep.IsBusy() || !m_queue.empty(); }

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<ShipGraphics> m_shipGraphics;
    int32_t m_photoBoothLayer = 30;

private:
    struct Job {
        std::shared_ptr<ShipUpgradeData> ship;
        OstervaineCommon::TexturePool::ActiveTexturePtr texture;
    };
    std::deque<Job> m_queue;
    PhotoBoothDrawing m_drawingStep;
    // The record the model wears.
    std::shared_ptr<ShipUpgradeData> m_shipShown;
};
