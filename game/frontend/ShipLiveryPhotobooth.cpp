/*
 * Turns requests for livery pictures into camera passes, at most one per Update. UpdateTextureFor
 * gets a texture from the pool and queues it with a copy of the record; Update closes the pass it
 * set up on its previous call, takes the next job, dresses the booth and switches the camera on.
 * The same squares and texts serve one livery after another, so SetFromLiverySettings also clears
 * or hides what the new record leaves empty. The handles must be set before Awake, which reads
 * them.
 */
#include "game/frontend/ShipLiveryPhotobooth.h"

#include <array>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/campaign/ship/ShipLiveryColours.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frontend/PhotoBoothTexture.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

using OstervaineCommon::TexturePool;

VX_REGISTER_COMPONENT(ShipLiveryPhotobooth);

namespace {

// Null stands for an empty slot and, through the cast, for an upgrade that is no livery item, so
// callers treat both alike.
const ShipUpgradeEquippableLiveryCatalogueItem* LiveryItem(const ShipUpgradeData& ship, const std::string& slot) {
    if (ship.GetUpgradeName(slot).empty()) return nullptr;  // not asked: an empty slot is no fault here
    return dynamic_cast<const ShipUpgradeEquippableLiveryCatalogueItem*>(ship.GetUpgrade(slot));
}

}  // namespace

// Defaulted here, not in the header, because Job's unique_ptr needs the complete ShipUpgradeData
// to delete it.
ShipLiveryPhotobooth::ShipLiveryPhotobooth() = default;
ShipLiveryPhotobooth::~ShipLiveryPhotobooth() = default;

void ShipLiveryPhotobooth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_baseTextureRenderer", m_baseTextureRenderer);
    engine::Field(v, "m_baseTextureSlotName", m_baseTextureSlotName);
    engine::Field(v, "m_textMeshes", m_textMeshes);
    engine::Field(v, "m_textMeshSlotNames", m_textMeshSlotNames);
    engine::Field(v, "m_artSlots", m_artSlots);
    engine::Field(v, "m_artSlotsSlotNames", m_artSlotsSlotNames);
    engine::Field(v, "m_chicken", m_chicken);
    engine::Field(v, "m_targetSize", m_targetSize);
}

void ShipLiveryPhotobooth::Awake() {
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
    // Their own copies, so that one livery's colours and flips never reach another user of the material.
    if (engine::Renderer* base = m_baseTextureRenderer.Get()) base->GetMaterial();
    for (const auto& art : m_artSlots)
        if (engine::Renderer* renderer = art.Get()) renderer->GetMaterial();
    if (engine::GameObject* chicken = m_chicken.Get()) chicken->SetActive(false);
}

// Works in double, so halves stay exact: a size of 257 at scale 0.5 gives 128.5 and a side of 128,
// while 259 gives 129.5 and 130.
int32_t ShipLiveryPhotobooth::TextureSideFor(float targetScale) const {
    // The default rounding mode rounds halves to even.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(m_targetSize) * targetScale));
}

void ShipLiveryPhotobooth::UpdateTextureFor(const ShipUpgradeData& ship, const OstervaineCommon::TextureOwner& owner,
                                            float targetScale, bool isChicken, bool pointFilter) {
    TexturePool* pool = TexturePool::Instance();
    const int32_t side = TextureSideFor(targetScale);
    if (!pool || side <= 0) return;
    TexturePool::ActiveTexturePtr entry = GetOrMakeBoothTexture(
        *pool, owner, side, side, 1, pointFilter ? engine::FilterMode::Point : engine::FilterMode::Bilinear);
    if (!entry) return;
    // Marked before the queue is searched, so a texture that was already finished counts as not
    // ready again until its new drawing is done.
    entry->SetWaitingInQueue();
    // A livery already waiting is drawn once, from the newest record.
    for (Job& job : m_queue)
        if (job.texture == entry) {
            // Only the contents are replaced: the job keeps its place in the queue.
            job.ship = std::make_unique<ShipUpgradeData>(ship);
            job.isChicken = isChicken;
            return;
        }
    m_queue.push_back({std::make_unique<ShipUpgradeData>(ship), isChicken, std::move(entry)});
}

void ShipLiveryPhotobooth::Update() {
    engine::Camera* camera = m_camera.Get();
    // The camera was switched on by the previous Update and has had its frame since, so only now
    // may the texture be reported finished.
    if (m_drawing) {
        m_drawing->SetQueueFinished();
        m_drawing.reset();
    }
    // Dropped textures are passed over within the same call and cost no frame; the first live one
    // ends the loop. Without a camera the jobs stay queued.
    while (!m_queue.empty() && camera) {
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (!job.texture->GetTexture()) continue;  // the pool let it go meanwhile
        SetFromLiverySettings(*job.ship, job.isChicken);
        camera->SetTargetTexture(job.texture->GetRenderTexture());
        camera->SetEnabled(true);
        m_drawing = std::move(job.texture);
        return;
    }
    // Reached when no job was set up. Clearing the target keeps the camera from holding on to a
    // pooled texture it no longer draws.
    if (camera) {
        camera->SetEnabled(false);
        camera->SetTargetTexture(nullptr);
    }
}

void ShipLiveryPhotobooth::SetFromLiverySettings(const ShipUpgradeData& ship, bool isChicken) {
    if (engine::Renderer* base = m_baseTextureRenderer.Get()) {
        engine::Material* material = base->GetMaterial();
        const ShipUpgradeEquippableLiveryCatalogueItem* item = LiveryItem(ship, m_baseTextureSlotName);
        if (material) {
            // Without an item the texture is cleared, or the square would still show the previous
            // livery's base.
            material->SetMainTexture(item ? item->GetTexture() : nullptr);
            const std::array<engine::Color, 3> colours = ShipLiveryColours::Get(ship);
            material->SetColor("_Color1", colours[0]);
            material->SetColor("_Color2", colours[1]);
            material->SetColor("_Color3", colours[2]);
        }
    }
    if (engine::GameObject* chicken = m_chicken.Get()) chicken->SetActive(isChicken);

    for (size_t i = 0; i < m_textMeshes.size(); ++i) {
        MultiFontTextMesh* text = m_textMeshes[i].Get();
        if (!text) continue;
        // Meshes and slot names pair up by index; a mesh beyond the end of the names gets an empty
        // slot and so a blank text.
        const std::string slot = i < m_textMeshSlotNames.size() ? m_textMeshSlotNames[i] : std::string();
        const ShipUpgradeEquippableLiveryCatalogueItem* item = slot.empty() ? nullptr : LiveryItem(ship, slot);
        if (!item || item->IsEmptyItem()) {
            text->SetBasicString(u"");
        } else {
            text->SetColor(ship.GetColour(slot, "Color1"));
            const std::optional<std::string> custom = ship.GetExtraInfo(slot, "CustomText");
            // Only the exact value "false" picks the ship's name. A missing "CustomText" counts as
            // custom and shows the slot's "Text", or nothing if that is missing too.
            const std::string shown =
                custom && *custom == "false" ? ship.GetShipName() : ship.GetExtraInfo(slot, "Text").value_or("");
            text->SetBasicString(engine::Utf16::FromUtf8(shown));
        }
        text->ForceBuild();
    }

    for (size_t j = 0; j < m_artSlots.size(); ++j) {
        engine::Renderer* renderer = m_artSlots[j].Get();
        if (!renderer) continue;
        const std::string slot = j < m_artSlotsSlotNames.size() ? m_artSlotsSlotNames[j] : std::string();
        const ShipUpgradeEquippableLiveryCatalogueItem* item = slot.empty() ? nullptr : LiveryItem(ship, slot);
        const bool shown = item && !item->IsEmptyItem();
        renderer->GetGameObject().SetActive(shown);
        engine::Material* material = shown ? renderer->GetMaterial() : nullptr;
        if (!material) continue;
        const std::string flip = ship.GetExtraInfo(slot, "Flip").value_or("");
        // "1" mirrors across, "3" mirrors up and down, "2" does both; any other value, or none,
        // leaves the art as it is.
        const bool mirrorX = flip == "1" || flip == "2";
        const bool mirrorY = flip == "2" || flip == "3";
        material->SetMainTexture(item->GetTexture());
        // A scale of -1 with an offset of 1 maps u to 1 - u, so 0.25 reads from 0.75 and the
        // coordinates stay within 0 to 1.
        material->SetMainTextureScale({mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f});
        material->SetMainTextureOffset({mirrorX ? 1.0f : 0.0f, mirrorY ? 1.0f : 0.0f});
    }
}
