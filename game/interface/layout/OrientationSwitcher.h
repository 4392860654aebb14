// Swaps a screen between its landscape and portrait layouts (and their tablet forms, for screens
// squarer than 3:2) as the screen's shape changes, and picks the reference resolution the layout
// was authored for.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

class OrientationSwitcher : public engine::Component {
public:
    static constexpr float TABLETRATIOCUTOFF = 1.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Each missing view from the child of the same name.
    void SetupComponents();
    // The views for the screen's current size.
    void SetOrientation();
    // The views for a screen of this size.
    void SetOrientation(float width, float height);
    void ToggleView(bool vertical, bool tablet);

    engine::Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    float GetMatchWidthOrHeight() const { return m_matchWidthOrHeight; }

    engine::Handle<engine::GameObject> landscape;
    engine::Handle<engine::GameObject> portrait;
    engine::Handle<engine::GameObject> landscapeTablet;
    engine::Handle<engine::GameObject> portraitTablet;
    engine::Vector2 landscapeRR{1920.0f, 1080.0f};
    engine::Vector2 portraitRR{1080.0f, 1980.0f};

private:
    engine::Vector2 m_referenceResolution{1920.0f, 1080.0f};
    float m_matchWidthOrHeight = 0.2f;
    engine::Vector2 m_lastSize;
};
