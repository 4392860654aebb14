/*
 * Queues photo requests and works them off one at a time. UpdateFor copies the crew and ship
 * records, gets the token's texture from the pool and queues the three together. Update lets the
 * drawing step advance first, and only when that has nothing left to do dresses the booth from the
 * oldest job and starts the next drawing.
 */
#include "game/frontend/ShipAndCrewPhotoBooth.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/frame/display/DisplayUtils.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frontend/PhotoBoothTexture.h"

using OstervaineCommon::TexturePool;

VX_REGISTER_COMPONENT(ShipAndCrewPhotoBooth);

namespace {
constexpr int32_t kPhotoAntiAliasing = 8;
}

ShipAndCrewPhotoBooth::ShipAndCrewPhotoBooth() = default;
ShipAndCrewPhotoBooth::~ShipAndCrewPhotoBooth() = default;

void ShipAndCrewPhotoBooth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewFigures", m_crewFigures);
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_shipGraphics", m_shipGraphics);
    engine::Field(v, "m_photoBoothLayer", m_photoBoothLayer);
}

void ShipAndCrewPhotoBooth::Awake() {
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
}

void ShipAndCrewPhotoBooth::UpdateFor(const CrewList& crew, const ShipUpgradeData& ship,
                                      const OstervaineCommon::TextureOwner& token, int32_t width, int32_t height) {
    TexturePool* pool = TexturePool::Instance();
    // Without a pool, or with a side of zero or less, the request is dropped and nothing is
    // queued.
    if (!pool || width <= 0 || height <= 0) return;
    TexturePool::ActiveTexturePtr entry = GetOrMakeBoothTexture(*pool, token, width, height, kPhotoAntiAliasing);
    if (!entry) return;
    entry->SetWaitingInQueue();
    // A photo already waiting is drawn once, of the newest crew.
    for (Job& job : m_queue)
        if (job.texture == entry) {
            // The job keeps its place in the queue. A photo already being drawn has left the
            // queue, so asking for it again adds a new job.
            job.crew = CopyCrewList(crew);
            job.ship = std::make_shared<ShipUpgradeData>(ship);
            return;
        }
    m_queue.push_back({CopyCrewList(crew), std::make_shared<ShipUpgradeData>(ship), std::move(entry)});
}

void ShipAndCrewPhotoBooth::Update() {
    const PhotoBoothDrawing::Booth booth{m_camera.Get(), m_shipGraphics.Get(), m_photoBoothLayer};
    if (m_drawingStep.Advance(booth)) return;
    // The loop repeats only past dropped textures, since the first usable job returns. Without a
    // camera the jobs stay queued.
    while (!m_queue.empty() && booth.camera) {
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (!job.texture->GetTexture()) continue;  // the pool let it go meanwhile
        for (size_t i = 0; i < m_crewFigures.size(); ++i) {
            CharacterGraphics* figure = m_crewFigures[i].Get();
            if (!figure) continue;
            // With two figures and a crew of one, index 1 is past the crew's end, so the second
            // figure gets null and is hidden.
            CrewMemberData* member = i < job.crew.size() ? job.crew[i].get() : nullptr;
            figure->GetGameObject().SetActive(member != nullptr);
            if (member) figure->SetFromMemberData(*member);
        }
        // The figures read the records they wear, so the previous ones go only after the change.
        m_wearing = std::move(job.crew);
        if (booth.ship && job.ship) {
            booth.ship->OverrideWith(*job.ship, true, m_photoBoothLayer);
            DisplayUtils::SetLayer(booth.ship->GetGameObject(), m_photoBoothLayer);
            // Replaced only after OverrideWith, so the previous ship record outlives the model's
            // use of it.
            m_shipShown = std::move(job.ship);
        }
        m_drawingStep.Start(booth, std::move(job.texture));
        return;
    }
    PhotoBoothDrawing::Rest(booth);
}
