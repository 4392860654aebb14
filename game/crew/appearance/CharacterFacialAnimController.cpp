/*
 * Animates a character's face by writing texture offsets for eyes and mouth into a material. While
 * idle, an endless routine blinks at random intervals; an expression stops it, shows its pose for
 * a given time, restores the default face and starts the blinking again. Whoever starts a routine
 * must first make sure that none is running, since two would overwrite each other's offsets. Death
 * stops everything, shuts the eyes and blocks expressions until the character is revived. The
 * derived controllers differ in where the material comes from and in when blinking begins.
 */
#include "game/crew/appearance/CharacterFacialAnimController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/crew/appearance/CharacterGraphics.h"

VX_REGISTER_COMPONENT(CharacterFacialAnimController);
VX_REGISTER_COMPONENT(CharacterFacialAnimControllerNPC);
VX_REGISTER_COMPONENT(CharacterReravidFacialAnimController);

void CharacterFacialAnimControllerBase::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_useRealtimeWaitForSeconds", m_useRealtimeWaitForSeconds);
    engine::Field(v, "m_eyesTextureOffsetName", m_eyesTextureOffsetName);
    // Both blink fields are ranges in seconds, with x the lower and y the upper bound: m_blinkTime
    // is how long the eyes stay shut, m_blinkIntervalTime how long they stay open between blinks.
    engine::Field(v, "m_blinkTime", m_blinkTime);
    engine::Field(v, "m_blinkIntervalTime", m_blinkIntervalTime);
    // Despite their names, the index fields are vectors, handed whole to the material as the
    // texture offset.
    engine::Field(v, "m_eyesDefaultIndex", m_eyesDefaultIndex);
    engine::Field(v, "m_eyesBlinkIndex", m_eyesBlinkIndex);
    engine::Field(v, "m_lookLeftIndex", m_lookLeftIndex);
    engine::Field(v, "m_lookRightIndex", m_lookRightIndex);
    engine::Field(v, "m_lookUpIndex", m_lookUpIndex);
    engine::Field(v, "m_eyesWideIndex", m_eyesWideIndex);
    engine::Field(v, "m_eyesClenchedIndex", m_eyesClenchedIndex);
    engine::Field(v, "m_eyesFrownIndex", m_eyesFrownIndex);
    engine::Field(v, "m_mouthTextureOffsetName", m_mouthTextureOffsetName);
    engine::Field(v, "m_mouthDefaultIndex", m_mouthDefaultIndex);
    engine::Field(v, "m_mouthTalkIndex", m_mouthTalkIndex);
    engine::Field(v, "m_mouthSmileIndex", m_mouthSmileIndex);
    engine::Field(v, "m_mouthFrownIndex", m_mouthFrownIndex);
    engine::Field(v, "m_mouthShockIndex", m_mouthShockIndex);
    engine::Field(v, "m_mouthClenchTeethIndex", m_mouthClenchTeethIndex);
}

// The material is looked up again on each write. Without one the write is skipped, but a running
// routine keeps its timing.
void CharacterFacialAnimControllerBase::SetEyesTextureOffsetToIndex(const engine::Vector4& index) {
    if (engine::Material* material = GetTargetMaterial()) material->SetVector(m_eyesTextureOffsetName, index);
}

void CharacterFacialAnimControllerBase::SetMouthTextureOffsetToIndex(const engine::Vector4& index) {
    if (engine::Material* material = GetTargetMaterial()) material->SetVector(m_mouthTextureOffsetName, index);
}

void CharacterFacialAnimControllerBase::SetDead() {
    m_dead = true;
    // Stopping comes before the eyes are shut; a blink or expression left waiting would later wake
    // and open them again.
    StopAllRoutines();
    SetEyesTextureOffsetToIndex(m_eyesBlinkIndex);
}

void CharacterFacialAnimControllerBase::Revive() {
    // Clearing the flag alone would leave a revived character's eyes shut until its next expression.
    const bool wasDead = m_dead;
    m_dead = false;
    // On a living character this must change nothing, or the call would cut off the expression
    // being played.
    if (!wasDead) return;
    StopAllRoutines();
    SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
    // A disabled controller gets only its open eyes here. The idle loop must wait until the
    // component is active again.
    if (IsActiveAndEnabled() && BlinksWhileIdle()) StartIdleBlinking();
}

// Starts a loop without stopping an earlier one, so callers must have ended any running blink
// first.
void CharacterFacialAnimControllerBase::StartIdleBlinking() { StartRoutine(PlayBaseBlink()); }

// Forwards to the real-time or the ordinary wait according to m_realTime, so the awaiting code
// needs no branch of its own. Being noexcept, it would end the program if either wait threw.
void CharacterFacialAnimControllerBase::Pause::await_suspend(engine::Routine::Handle routine) const noexcept {
    if (m_realTime)
        engine::WaitRealSeconds(m_seconds).await_suspend(routine);
    else
        engine::WaitSeconds(m_seconds).await_suspend(routine);
}

// Waits before the first blink, so a face doesn't blink the moment it is enabled or an expression
// ends, and characters started together drift apart. The loop has no exit of its own and runs
// until its routine is stopped.
engine::Routine CharacterFacialAnimControllerBase::PlayBaseBlink() {
    co_await Wait(engine::SharedRandom::Range(m_blinkIntervalTime.x, m_blinkIntervalTime.y));
    for (;;) {
        SetEyesTextureOffsetToIndex(m_eyesBlinkIndex);
        co_await Wait(engine::SharedRandom::Range(m_blinkTime.x, m_blinkTime.y));
        SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
        co_await Wait(engine::SharedRandom::Range(m_blinkIntervalTime.x, m_blinkIntervalTime.y));
    }
}

void CharacterFacialAnimControllerBase::BackToIdle() { StartIdleBlinking(); }

void CharacterFacialAnimControllerBase::Play(Expression expression, float time) {
    // Without this check an expression would open a dead character's eyes when it restored the
    // default face.
    if (m_dead) return;
    StopAllRoutines();
    StartRoutine(PlayExpression(expression, time));
}

void CharacterFacialAnimControllerBase::Blink(float time) { Play(Expression::Blink, time); }
void CharacterFacialAnimControllerBase::LookLeft(float time) { Play(Expression::LookLeft, time); }
void CharacterFacialAnimControllerBase::LookRight(float time) { Play(Expression::LookRight, time); }
void CharacterFacialAnimControllerBase::LookUp(float time) { Play(Expression::LookUp, time); }
void CharacterFacialAnimControllerBase::Grimace(float time) { Play(Expression::Grimace, time); }
void CharacterFacialAnimControllerBase::Frown(float time) { Play(Expression::Frown, time); }
void CharacterFacialAnimControllerBase::Scowl(float time) { Play(Expression::Scowl, time); }
void CharacterFacialAnimControllerBase::Smile(float time) { Play(Expression::Smile, time); }
void CharacterFacialAnimControllerBase::EyesWide(float time) { Play(Expression::EyesWide, time); }
void CharacterFacialAnimControllerBase::Talk(float time) { Play(Expression::Talk, time); }

// The time is how long the pose is held, in seconds; some expressions add short transitions around
// it. Play has already stopped the idle loop, so each case must break, not return, to reach the
// restart at the end.
engine::Routine CharacterFacialAnimControllerBase::PlayExpression(Expression expression, float time) {
    switch (expression) {
        case Expression::Blink:
        case Expression::EyesWide:
            SetEyesTextureOffsetToIndex(expression == Expression::Blink ? m_eyesBlinkIndex : m_eyesWideIndex);
            co_await Wait(time);
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            break;
        case Expression::LookLeft:
        case Expression::LookRight:
        case Expression::LookUp: {
            const engine::Vector4 look = expression == Expression::LookLeft    ? m_lookLeftIndex
                                         : expression == Expression::LookRight ? m_lookRightIndex
                                                                               : m_lookUpIndex;
            // Shutting the eyes hides the jump of the gaze, both on the way out and on the way
            // back. The extra waits add 0.25 seconds: a look of 1 second takes 0.15 + 1 + 0.1 =
            // 1.25 seconds.
            SetEyesTextureOffsetToIndex(m_eyesBlinkIndex);
            co_await Wait(0.15f);
            SetEyesTextureOffsetToIndex(look);
            co_await Wait(time);
            SetEyesTextureOffsetToIndex(m_eyesBlinkIndex);
            co_await Wait(0.1f);
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            break;
        }
        case Expression::Grimace:
            SetEyesTextureOffsetToIndex(m_eyesClenchedIndex);
            SetMouthTextureOffsetToIndex(m_mouthClenchTeethIndex);
            co_await Wait(time);
            // The clenched eyes relax through the frown for 0.033 seconds, about one frame at 30
            // frames per second, while the teeth stay clenched.
            SetEyesTextureOffsetToIndex(m_eyesFrownIndex);
            co_await Wait(0.033f);
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            SetMouthTextureOffsetToIndex(m_mouthDefaultIndex);
            break;
        case Expression::Frown:
            SetEyesTextureOffsetToIndex(m_eyesFrownIndex);
            SetMouthTextureOffsetToIndex(m_mouthFrownIndex);
            co_await Wait(time);
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            SetMouthTextureOffsetToIndex(m_mouthDefaultIndex);
            break;
        case Expression::Scowl:
        case Expression::Smile:
            // Scowl uses the same eyes and mouth as Frown, and Smile combines the smiling mouth
            // with wide eyes. No wait separates the two resets below, so their order isn't
            // visible.
            SetEyesTextureOffsetToIndex(expression == Expression::Scowl ? m_eyesFrownIndex : m_eyesWideIndex);
            SetMouthTextureOffsetToIndex(expression == Expression::Scowl ? m_mouthFrownIndex : m_mouthSmileIndex);
            co_await Wait(time);
            SetMouthTextureOffsetToIndex(m_mouthDefaultIndex);
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            break;
        case Expression::Talk: {
            // Play may have interrupted a blink with the eyes shut, and nothing else opens them
            // during the talk.
            SetEyesTextureOffsetToIndex(m_eyesDefaultIndex);
            float remaining = time;
            bool open = false;
            // Alternates the mouth, starting with the talk pose. For a time of 0.3 and waits of
            // 0.1, 0.15 and 0.2, remaining goes 0.2, 0.05, -0.15, so there are three poses and the
            // last overruns. A time of zero or less shows none.
            while (remaining > 0.0f) {
                SetMouthTextureOffsetToIndex(open ? m_mouthDefaultIndex : m_mouthTalkIndex);
                open = !open;
                const float wait = engine::SharedRandom::Range(0.05f, 0.2f);
                co_await Wait(wait);
                remaining -= wait;
                // This extra frame isn't taken off remaining, so talking lasts slightly longer
                // than the sum of its waits.
                co_await engine::NextFrame();
            }
            // An odd number of passes ends on the talk pose, so the mouth must be reset
            // explicitly.
            SetMouthTextureOffsetToIndex(m_mouthDefaultIndex);
            break;
        }
    }
    // Reached only when the expression runs to its end; if another expression or death stops the
    // routine, blinking is left to whoever stopped it.
    BackToIdle();
}

void CharacterFacialAnimController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_graphics", m_graphics);
    engine::Field(v, "m_useSpecifiedRenderer", m_useSpecifiedRenderer);
    engine::Field(v, "m_specifiedRenderer", m_specifiedRenderer);
    engine::Field(v, "m_isPhotobooth", m_isPhotobooth);
    CharacterFacialAnimControllerBase::VisitFields(v);
}

void CharacterFacialAnimController::Awake() {
    if (!m_useSpecifiedRenderer) return;
    // This material is fetched once and kept, so a later change of the renderer's material isn't
    // noticed.
    if (engine::Renderer* renderer = m_specifiedRenderer.Get()) m_specifiedRendererMaterial = renderer->GetMaterial();
}

void CharacterFacialAnimController::OnEnable() {
    // Disabling discards any expression in progress, so an enabled face starts from idle.
    // Photobooth faces don't begin blinking here, and a dead character must keep its eyes shut
    // when enabled again.
    if (!m_isPhotobooth && !m_dead) StartIdleBlinking();
}

// A disabled face must not keep blinking, or enabling it again would run two blink routines.
void CharacterFacialAnimController::OnDisable() { StopAllRoutines(); }

// The face freezes at whatever offsets were written last, even halfway through a blink.
void CharacterFacialAnimController::SetStatue() {
    StopAllRoutines();
    SetEnabled(false);
}

engine::Material* CharacterFacialAnimController::GetTargetMaterial() {
    if (m_useSpecifiedRenderer) return m_specifiedRendererMaterial;
    // Asked for on each call, so a material replaced by the graphics is used from the next write
    // on.
    CharacterGraphics* graphics = m_graphics.Get();
    return graphics ? graphics->GetMaterial() : nullptr;
}

// Defined here, where Material.h is included, so that destroying the held m_instancedMaterial sees
// the complete type.
CharacterFacialAnimControllerNPC::~CharacterFacialAnimControllerNPC() = default;

void CharacterFacialAnimControllerNPC::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_specifiedRenderer", m_specifiedRenderer);
    CharacterFacialAnimControllerBase::VisitFields(v);
}

void CharacterFacialAnimControllerNPC::Start() {
    if (!m_hasSetMaterial) {
        engine::Renderer* renderer = m_specifiedRenderer.Get();
        if (engine::Material* shared = renderer ? renderer->GetSharedMaterial() : nullptr) {
            // Offsets written to the shared material would move the face of every character using
            // it, so this one gets its own instance. The component keeps ownership and the
            // renderer only receives the raw pointer.
            m_instancedMaterial = shared->CreateInstance();
            renderer->SetSharedMaterial(m_instancedMaterial.get());
        }
        // Set even when there was no renderer or material, so the setup is attempted once and a
        // second instance never replaces the first.
        m_hasSetMaterial = true;
    }
    StartIdleBlinking();
    m_dead = false;
}
