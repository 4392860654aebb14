// Composes ship liveries: a flat square showing the record's base texture in its three livery
// colours, the record's art over it (each slot mirrored by its "Flip"), its texts (the ship's name
// or the slot's own text, in the slot's colour) and, in cheat mode, the badge, drawn by the booth's
// own camera into the texture the texture pool holds for the record's livery owner. One livery a
// frame; the camera is on only while it has one to draw.
//
// The queue keeps snapshots of the records, so a record that goes away while its livery waits
// leaves nothing dangling; a texture the pool dropped meanwhile is skipped.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/persistence/ShipLiveryRenderer.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
class RenderTexture;
}  // namespace engine
class MultiFontTextMesh;
class ShipUpgradeData;

class ShipLiveryPhotobooth final : public ShipLiveryRenderer {
public:
    ShipLiveryPhotobooth();
    ~ShipLiveryPhotobooth() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Finishes the livery drawn last frame, then sets the booth up for the next one.
    void Update() override;

    void UpdateTextureFor(const ShipUpgradeData& ship, const OstervaineCommon::TextureOwner& owner, float targetScale,
                          bool isChicken, bool pointFilter) override;
    // The side of a texture asked for at `targetScale`: the booth's size times it, halves to even.
    int32_t TextureSideFor(float targetScale) const;
    // Dresses the booth from the record (base, colours, texts, art, badge).
    void SetFromLiverySettings(const ShipUpgradeData& ship, bool isChicken);
    bool IsProcessing() const { return m_drawing || !m_queue.empty(); }

    engine::Handle<engine::Camera> m_camera;
    engine::Handle<engine::Renderer> m_baseTextureRenderer;
    std::string m_baseTextureSlotName = "BaseTexture";
    std::vector<engine::Handle<MultiFontTextMesh>> m_textMeshes;
    std::vector<std::string> m_textMeshSlotNames;
    std::vector<engine::Handle<engine::Renderer>> m_artSlots;
    std::vector<std::string> m_artSlotsSlotNames;
    engine::Handle<engine::GameObject> m_chicken;
    int32_t m_targetSize = 512;

private:
    struct Job {
        std::unique_ptr<ShipUpgradeData> ship;
        bool isChicken = false;
        OstervaineCommon::TexturePool::ActiveTexturePtr texture;
    };
    std::deque<Job> m_queue;
    OstervaineCommon::TexturePool::ActiveTexturePtr m_drawing;
};
