// Renders photos of a crew with their ship: the booth's figures, one per crew place, dressed from
// the crew of each queued request in turn (surplus members are not shown, surplus figures are
// hidden), drawn with the ship model that stands in the booth by the booth's own camera into the
// texture the texture pool holds for the request's token, one request a frame. The camera is on
// only while it has a photo to draw; it sees the booth's layer only. The booth's ship model is
// dressed from the request's ship record (livery and every slot's parts, all on the booth's
// layer); the picture waits a few frames for parts still loading and for the ship's livery.
//
// The queue keeps snapshots of the crew, so records that go away while their photo waits leave
// nothing dangling; a texture the pool dropped meanwhile is skipped.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipAndCrewPhotoRenderer.h"
#include "game/frontend/PhotoBoothDrawing.h"

namespace engine {
class Camera;
}
class CharacterGraphics;
class ShipGraphics;

class ShipAndCrewPhotoBooth final : public ShipAndCrewPhotoRenderer {
public:
    ShipAndCrewPhotoBooth();
    ~ShipAndCrewPhotoBooth() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Finishes the photo drawn last frame, then dresses the figures for the next one.
    void Update() override;

    void UpdateFor(const CrewList& crew, const ShipUpgradeData& ship, const OstervaineCommon::TextureOwner& token,
                   int32_t width, int32_t height) override;
    bool IsProcessing() const { return m_drawingStep.IsBusy() || !m_queue.empty(); }
    size_t GetQueueLength() const { return m_queue.size(); }

    // The figures of the crew places, in order.
    std::vector<engine::Handle<CharacterGraphics>> m_crewFigures;
    engine::Handle<engine::Camera> m_camera;
    engine::Handle<ShipGraphics> m_shipGraphics;
    int32_t m_photoBoothLayer = 30;

private:
    struct Job {
        CrewList crew;
        std::shared_ptr<ShipUpgradeData> ship;
        OstervaineCommon::TexturePool::ActiveTexturePtr texture;
    };
    std::deque<Job> m_queue;
    PhotoBoothDrawing m_drawingStep;
    // The records the figures and the ship model wear.
    CrewList m_wearing;
    std::shared_ptr<ShipUpgradeData> m_shipShown;
};
