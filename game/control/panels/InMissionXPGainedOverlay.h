// The floating number of experience points gained over the place where a boarder fell: the
// amount as the mission credits it (times its experience multiplier), over a point that moves
// with the ship, back to its pool once its time is up.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/crew/hub/IInMissionXPGainedOverlay.h"

class TextSetter;

class InMissionXPGainedOverlay : public IInMissionXPGainedOverlay {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Woken when its pool fills: notes its text name, for the texts made ahead as boarders arrive.
    void Awake() override;
    void Update() override;

    void Setup(int xpAmt, const engine::Vector3& shipLocalPosition, engine::Transform* parent) override;
    // Makes ahead the text the runtime's labels would show for `xpAmt` now (for each text name the
    // woken labels use), so the label shown at a boarder's death builds nothing.
    static void PrepareText(int xpAmt);
    // The amount shown by the last set-up.
    int GetShownAmount() const { return m_shownAmount; }
    // One frame of its life: follows its point, and goes back to the pool once past its delay.
    void Tick(float deltaTime);

    engine::Handle<TextSetter> m_text;
    std::string m_namedText;
    float m_destroyDelay = 2.0f;
    float m_timeAlive = 0.0f;

private:
    void Track();
    int m_shownAmount = 0;
    engine::Vector3 m_localPosition;
    engine::Handle<engine::Transform> m_parent;
};
