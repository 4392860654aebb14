/*
 * Takes each portrait through two updates. RenderForCrewman pairs a copy of the record with its
 * pooled texture in the queue; Update takes the front job, dresses the character and aims the
 * camera. The following Update marks that texture finished, once the camera has had a frame to
 * draw it.
 */
#include "game/frontend/CharacterAvatarPhotoBooth.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frontend/PhotoBoothTexture.h"

using OstervaineCommon::TexturePool;

VX_REGISTER_COMPONENT(CharacterAvatarPhotoBooth);

CharacterAvatarPhotoBooth::CharacterAvatarPhotoBooth() = default;
CharacterAvatarPhotoBooth::~CharacterAvatarPhotoBooth() = default;

void CharacterAvatarPhotoBooth::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_character", m_character);
    engine::Field(v, "m_camera", m_camera);
}

void CharacterAvatarPhotoBooth::Awake() {
    if (engine::Camera* camera = m_camera.Get()) camera->SetEnabled(false);
}

void CharacterAvatarPhotoBooth::RenderForCrewman(CrewMemberData& record) {
    TexturePool* pool = TexturePool::Instance();
    if (!pool) return;
    TexturePool::ActiveTexturePtr entry =
        GetOrMakeBoothTexture(*pool, record.GetPortraitOwner(), c_portraitSize, c_portraitSize, c_portraitAntiAliasing);
    if (!entry) return;
    entry->SetWaitingInQueue();
    // A portrait already waiting is drawn once, from the newest looks.
    for (Job& job : m_queue)
        if (job.texture == entry) {
            // Only the snapshot is replaced, so the job keeps its place in the queue.
            job.snapshot = std::make_unique<CrewMemberData>(record);
            return;
        }
    m_queue.push_back({std::make_unique<CrewMemberData>(record), std::move(entry)});
}

void CharacterAvatarPhotoBooth::Update() {
    engine::Camera* camera = m_camera.Get();
    // This comes before the next job is taken, because m_drawing is about to be given that job's
    // texture.
    if (m_drawing) {
        m_drawing->SetQueueFinished();
        m_drawing.reset();
    }
    CharacterGraphics* character = m_character.Get();
    // Only a dropped texture sends the loop round again; a usable one ends the update. Without a
    // camera or a character the jobs stay queued.
    while (!m_queue.empty() && camera && character) {
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        if (!job.texture->GetTexture()) continue;  // the pool let it go meanwhile
        // The character reads the record it wears, so the previous one goes only after the change.
        character->SetFromMemberData(*job.snapshot);
        m_wearing = std::move(job.snapshot);
        camera->SetTargetTexture(job.texture->GetRenderTexture());
        camera->SetEnabled(true);
        m_drawing = std::move(job.texture);
        return;
    }
    if (camera) {
        // Reached only when no job was started; clearing the target keeps the camera from holding
        // on to a finished portrait.
        camera->SetEnabled(false);
        camera->SetTargetTexture(nullptr);
    }
}
