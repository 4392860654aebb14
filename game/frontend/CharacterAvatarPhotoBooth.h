// Renders crew portraits: a character of its own, dressed from each queued record in turn and
// drawn by its own camera, with 8 samples of anti-aliasing, into the texture the texture pool
// holds for the record, one record a frame. The camera is on only while it has a portrait to
// draw; it sees the booth's layer only.
//
// The queue keeps snapshots of the records (looks and gear), so a record that goes away while
// its portrait waits leaves nothing dangling; a texture the pool dropped meanwhile is skipped.
#pragma once

#include <deque>
#include <memory>

#include "engine/core/Handle.h"
#include "game/frame/content/TexturePool.h"
#include "game/frame/crewdata/CrewPortraitBooth.h"

namespace engine {
class Camera;
}
class CharacterGraphics;
class CrewMemberData;

class CharacterAvatarPhotoBooth final : public CrewPortraitBooth {
public:
    static constexpr int32_t c_portraitSize = 128;
    static constexpr int32_t c_portraitAntiAliasing = 8;

    CharacterAvatarPhotoBooth();
    ~CharacterAvatarPhotoBooth() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // Finishes the portrait drawn last frame, then dresses the character for the next one.
    void Update() override;

    void RenderForCrewman(CrewMemberData& record) override;
    size_t GetQueueLength() const { return m_queue.size(); }

    engine::Handle<CharacterGraphics> m_character;
    engine::Handle<engine::Camera> m_camera;

private:
    struct Job {
        std::unique_ptr<CrewMemberData> snapshot;
        OstervaineCommon::TexturePool::ActiveTexturePtr texture;
    };
    std::deque<Job> m_queue;
    // The portrait being drawn this frame, and the record the character wears.
    OstervaineCommon::TexturePool::ActiveTexturePtr m_drawing;
    std::unique_ptr<CrewMemberData> m_wearing;
};
