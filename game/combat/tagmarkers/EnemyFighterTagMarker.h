// The part of an enemy fighter's tag marker that the ship's scanner drives: each scanner pulse
// that reaches the fighter fades its scanner sprites in, and they fade out again over four
// seconds; a stealthed fighter never shows and loses its tag when the scanner stops seeing it.
// It also shows whether the fighter is the priority highlight or the priority target.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine
class TaggableUIMarker;
class TargetIdentifier;

class EnemyFighterTagMarker : public engine::Component, public UpdateList::ManualUpdateable {
public:
    enum class TagSpriteState : int { Default = 0, PriorityHighlight = 1, PriorityTagged = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void OnDestroy() override;
    void Tick() override;
    void TickBy(float dt);

    void SetUp();
    void ScannerPulse();
    void ScannerOff();
    float GetAlpha() const { return m_currentAlpha; }
    float GetAlphaTarget() const { return m_alphaTarget; }
    TagSpriteState GetState() const { return m_currentState; }

    engine::Handle<TaggableUIMarker> m_uiMarker;
    std::vector<engine::Handle<engine::Renderer>> m_scannerDependentSprites;
    std::vector<engine::Handle<engine::Sprite>> m_scannerSprites;
    engine::Color m_pulseColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_ignoreTargetIdentifier = false;
    std::string m_priorityTagHighlight;
    std::string m_priorityTagged;
    std::string m_regularTaggedSprite;
    std::string m_priorityTaggedEdgeSprite;
    std::string m_regularTaggedEdgeSprite;
    engine::Handle<engine::Sprite> m_edgeSprite;
    engine::Handle<engine::Sprite> m_regularSprite;
    bool m_isMothership = false;
    engine::Handle<TargetIdentifier> m_targetIdentifier;

private:
    bool Stealthed() const;
    void ApplyState(TagSpriteState state);

    float m_alphaTarget = 0.0f;
    float m_currentAlpha = 0.0f;
    float m_lastAlpha = -1.0f;
    TagSpriteState m_currentState = TagSpriteState::Default;
    engine::SubscriptionId m_pulse = 0;
    engine::SubscriptionId m_off = 0;
    engine::SubscriptionId m_setUp = 0;
    engine::Handle<TaggableUIMarker> m_subscribed;
};
