// A badge: a hierarchy shown or hidden, and which of its pictures shows, by index (a navigation
// button's alert, a tab's news marker).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class AlertNotificationDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Shows the badge with the picture at `spriteIndex` (the others hidden); an index past the
    // pictures shows the badge without one.
    void Show(int spriteIndex);
    void Hide();
    bool IsShowing() const { return m_isShowing; }
    int GetSpriteIndex() const { return m_spriteIndex; }

    engine::Handle<engine::GameObject> m_hierarchy;
    std::vector<engine::Handle<engine::GameObject>> m_sprites;

private:
    bool m_isShowing = false;
    int m_spriteIndex = -1;
};
