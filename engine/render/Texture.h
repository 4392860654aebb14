// A texture as content data: its size in pixels (nothing is drawn headless, so no pixels).
#pragma once

#include <cstdint>

#include "engine/content/Asset.h"

namespace engine {

class Texture final : public Asset {
public:
    void VisitFields(FieldVisitor& v) override;

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    void SetSize(int32_t width, int32_t height) {
        m_width = width;
        m_height = height;
    }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
};

}  // namespace engine
