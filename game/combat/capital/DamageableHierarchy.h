// One destroyable part of a large enemy structure (a shield generator, an engine core, a reactor):
// its receiver, its intact and wrecked looks, its target record and tag marker. The receiver says
// at once whether the part is down; the part itself notices in its next frame, swaps its looks,
// leaves the registry and raises OnDestroyed, and comes back if the receiver is revived.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DamageableFighterShipHull;
class TaggableItem;
class TargetIdentifier;

class DamageableHierarchy : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The frame's comparison of the receiver's state with the last one seen.
    void Refresh();

    // The receiver's own flag: true in the frame of the fatal hit already.
    bool IsDestroyed() const;
    void ForceDestroyed();
    float GetHealthRemaining() const;
    float GetMaxHealth() const { return 1.0f; }
    void ClearTag();
    DamageableFighterShipHull* GetDamageable() const;

    engine::Event<> OnDestroyed;

    engine::Handle<DamageableFighterShipHull> m_damageable;
    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::GameObject> m_destroyedHierarchy;
    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<TargetIdentifier> m_targetIdentifier;
    bool m_doExplosionOnDestroy = false;
    engine::Handle<engine::Transform> m_explosionPositionOptional;
    CommonObjectPoolReferences::ExplosionType m_explosionOnDestroy = CommonObjectPoolReferences::ExplosionType::Large;
    engine::Handle<engine::GameObject> m_audioVoice;
    std::string m_destroyAudio;

    bool m_isDestroyed = false;

private:
    void ShowLooks(bool intact);
    void Register(bool on);
};
