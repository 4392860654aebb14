// Plays a row of sprite frames on its object's Sprite, on scaled game time: 30 frames a second
// unless set, once (holding the last frame, then not playing) or looping. Stop keeps the frame
// shown; ResetToFirstFrame shows the first; Play runs on from where it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Sprite;

class SpriteFramePlayer final : public Component {
public:
    static constexpr float kDefaultFramesPerSecond = 30.0f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // Sprite names of the frames, in order; they come from the sprite's collection.
    void SetFrames(std::vector<std::string> frames);
    const std::vector<std::string>& GetFrames() const { return m_frames; }
    void SetLooping(bool loop) { m_loop = loop; }

    void Stop() { m_playing = false; }
    void ResetToFirstFrame();
    // Plays at the given rate (0 or less keeps the one set; 30 unless set).
    void Play(float framesPerSecond = 0.0f);
    bool IsPlaying() const { return m_playing; }
    int GetFrame() const { return m_frame; }
    float GetFramesPerSecond() const { return m_framesPerSecond; }

private:
    Sprite* Target();
    void Show();

    Handle<Sprite> m_sprite;  // the object's own Sprite unless set
    std::vector<std::string> m_frames;
    float m_framesPerSecond = kDefaultFramesPerSecond;
    bool m_loop = false;
    bool m_playing = false;
    double m_time = 0.0;
    int m_frame = 0;
};

}  // namespace engine
