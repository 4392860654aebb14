/*
 * Turns accumulated game time into an index into m_frames and shows that name on a Sprite. Update
 * works from the total time instead of counting calls, so a long step skips frames rather than
 * falling behind.
 */
#include "engine/sprites/SpriteFramePlayer.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

namespace engine {

VX_REGISTER_COMPONENT(SpriteFramePlayer);

void SpriteFramePlayer::VisitFields(FieldVisitor& v) {
    Field(v, "m_sprite", m_sprite);
    Field(v, "m_frames", m_frames);
    Field(v, "m_framesPerSecond", m_framesPerSecond);
    Field(v, "m_loop", m_loop);
}

void SpriteFramePlayer::SetFrames(std::vector<std::string> frames) {
    m_frames = std::move(frames);
    ResetToFirstFrame();
}

void SpriteFramePlayer::ResetToFirstFrame() {
    m_time = 0.0;
    m_frame = 0;
    Show();
}

void SpriteFramePlayer::Play(float framesPerSecond) {
    if (framesPerSecond > 0.0f) m_framesPerSecond = framesPerSecond;
    m_playing = !m_frames.empty() && m_framesPerSecond > 0.0f;
    Show();
}

Sprite* SpriteFramePlayer::Target() {
    // Looked up on first use and kept, so a sprite set in the content takes precedence.
    if (!m_sprite && TryGetGameObject()) m_sprite = GetGameObject().GetComponent<Sprite>();
    return m_sprite.Get();
}

void SpriteFramePlayer::Show() {
    if (m_frames.empty()) return;
    Sprite* sprite = Target();
    const std::string& name = m_frames[static_cast<size_t>(m_frame)];
    // Skips the call while the frame is unchanged, as several updates can fall within one frame.
    if (sprite && sprite->GetSpriteName() != name) sprite->SetSprite(name);
}

void SpriteFramePlayer::Update() {
    if (!m_playing) return;
    m_time += Time::DeltaTime();
    const int count = static_cast<int>(m_frames.size());
    // A hair over the exact frame time, so 30 steps of 1/30 s land on frame 30, not 29.
    const double frames = std::floor(m_time * m_framesPerSecond + 1e-6);
    // The time keeps growing and only the index wraps: with 4 frames, frame 5 shows index 1.
    if (m_loop) {
        m_frame = static_cast<int>(std::fmod(frames, static_cast<double>(count)));
    } else if (frames >= count) {
        // A step far past the end still lands on the last frame.
        m_frame = count - 1;
        m_playing = false;
    } else {
        m_frame = static_cast<int>(frames);
    }
    Show();
}

}  // namespace engine
