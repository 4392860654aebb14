// The drawing side the ship booths share: a picture whose model was dressed is drawn by the booth's
// camera into its texture, at once or, while the ship's parts are still loading, a few frames
// later; the texture is marked finished in the frame after. The camera is on only while it has a
// picture to draw.
#pragma once

#include <cstdint>

#include "game/frame/content/TexturePool.h"

namespace engine {
class Camera;
}
class ShipGraphics;

class PhotoBoothDrawing {
public:
    using Texture = OstervaineCommon::TexturePool::ActiveTexturePtr;
    // What a booth draws with: its camera, its ship model and the layer both are on.
    struct Booth {
        engine::Camera* camera;
        ShipGraphics* ship;
        int32_t layer;
    };
    // Frames a picture waits at most for the ship's parts.
    static constexpr int32_t c_maxFramesForParts = 30;

    // The booth's frame begins: the picture drawn last frame is finished, and one that waited for
    // its parts is drawn once they are in or it has waited long enough. True while that picture
    // keeps the booth from dressing the next one this frame.
    bool Advance(const Booth& booth);
    // A picture whose model was just dressed: drawn now, or once the ship's parts are in.
    void Start(const Booth& booth, Texture texture);
    // Nothing to draw: the camera goes off.
    static void Rest(const Booth& booth);
    bool IsBusy() const { return m_drawing || m_dressed; }

private:
    static bool PartsLoading(const Booth& booth);
    void Draw(const Booth& booth, Texture texture);

    Texture m_drawing;
    Texture m_dressed;
    int32_t m_framesWaited = 0;
};
