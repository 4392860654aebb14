// The face of a crew-like character: the eyes and mouth are cells of sheets in the character's
// material, chosen by two texture offsets. It blinks at random while idle and plays short
// expressions on request (animation events call them), each cutting short the one before; the
// dead keep their eyes closed and refuse expressions. The crew and NPC faces differ only in
// which material they write and when the idle blinking starts.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/routines/Routine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class CharacterGraphics;

class CharacterFacialAnimControllerBase : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void Blink(float time);
    void LookLeft(float time);
    void LookRight(float time);
    void LookUp(float time);
    void Grimace(float time);
    void Frown(float time);
    void Scowl(float time);
    void Smile(float time);
    void EyesWide(float time);
    void Talk(float time);

    void SetEyesTextureOffsetToIndex(const engine::Vector4& index);
    void SetMouthTextureOffsetToIndex(const engine::Vector4& index);
    // Closed eyes for good: every routine stops.
    void SetDead();
    // The flag alone.
    void SetDead(bool dead) { m_dead = dead; }
    // Back from the dead: the flag clears and the eyes open; an active face blinks again.
    void Revive();
    bool IsDead() const { return m_dead; }
    void SetUseRealtimeWaitForSeconds(bool realtime) { m_useRealtimeWaitForSeconds = realtime; }
    void StartIdleBlinking();

    bool m_useRealtimeWaitForSeconds = false;
    bool m_dead = false;
    std::string m_eyesTextureOffsetName = "_UVOffset1";
    engine::Vector2 m_blinkTime{0.15f, 0.5f};
    engine::Vector2 m_blinkIntervalTime{1.0f, 5.0f};
    engine::Vector4 m_eyesDefaultIndex{0, 0, 0, 0};
    engine::Vector4 m_eyesBlinkIndex{0.5f, 0, 0, 0};
    engine::Vector4 m_lookLeftIndex{0.5f, -0.25f, 0, 0};
    engine::Vector4 m_lookRightIndex{0, -0.25f, 0, 0};
    engine::Vector4 m_lookUpIndex{0.5f, -0.5f, 0, 0};
    engine::Vector4 m_eyesWideIndex{0, -0.5f, 0, 0};
    engine::Vector4 m_eyesClenchedIndex{0.5f, -0.75f, 0, 0};
    engine::Vector4 m_eyesFrownIndex{0, -0.75f, 0, 0};
    std::string m_mouthTextureOffsetName = "_UVOffset2";
    engine::Vector4 m_mouthDefaultIndex{0, 0, 0, 0};
    engine::Vector4 m_mouthTalkIndex{0.5f, -0.25f, 0, 0};
    engine::Vector4 m_mouthSmileIndex{0, -0.25f, 0, 0};
    engine::Vector4 m_mouthFrownIndex{0.5f, -0.5f, 0, 0};
    engine::Vector4 m_mouthShockIndex{0, -0.5f, 0, 0};
    engine::Vector4 m_mouthClenchTeethIndex{0.5f, -0.75f, 0, 0};

protected:
    // The material the offsets go to (nullptr: nowhere).
    virtual engine::Material* GetTargetMaterial() = 0;
    // Whether the face blinks by itself while active (photo booths do not).
    virtual bool BlinksWhileIdle() const { return true; }

private:
    enum class Expression { Blink, LookLeft, LookRight, LookUp, Grimace, Frown, Scowl, Smile, EyesWide, Talk };
    void Play(Expression expression, float time);
    // A pause in game or real time as the controller is set up: an awaitable rather than a
    // routine of its own, so a blink's pause makes no coroutine frame.
    class Pause {
    public:
        Pause(double seconds, bool realTime) : m_seconds(seconds), m_realTime(realTime) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(engine::Routine::Handle routine) const noexcept;
        void await_resume() const noexcept {}

    private:
        double m_seconds;
        bool m_realTime;
    };
    Pause Wait(float seconds) const { return Pause(seconds, m_useRealtimeWaitForSeconds); }
    engine::Routine PlayBaseBlink();
    engine::Routine PlayExpression(Expression expression, float time);
    void BackToIdle();
};

// A crew member's face, on the graphics' current material (the space suit's while suited) or on
// a specified renderer's own material. Photo booths do not blink on their own.
class CharacterFacialAnimController : public CharacterFacialAnimControllerBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Stops the idle blinking and disables the face.
    void SetStatue();

    engine::Handle<CharacterGraphics> m_graphics;
    bool m_useSpecifiedRenderer = false;
    engine::Handle<engine::Renderer> m_specifiedRenderer;
    engine::Material* m_specifiedRendererMaterial = nullptr;
    bool m_isPhotobooth = false;

protected:
    engine::Material* GetTargetMaterial() override;
    bool BlinksWhileIdle() const override { return !m_isPhotobooth; }
};

// The face of a character whose face is one renderer of its own: it colours its own copy of that
// renderer's material, and blinks from its first activation on (not again after a disable).
class CharacterFacialAnimControllerNPC : public CharacterFacialAnimControllerBase {
public:
    ~CharacterFacialAnimControllerNPC() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<engine::Renderer> m_specifiedRenderer;
    engine::Material* m_specifiedRendererMaterial = nullptr;
    bool m_hasSetMaterial = false;
    engine::Material* GetInstancedMaterial() const { return m_instancedMaterial.get(); }

protected:
    engine::Material* GetTargetMaterial() override { return m_instancedMaterial.get(); }

private:
    std::unique_ptr<engine::Material> m_instancedMaterial;
};

// Phasmids have no face to animate: the same requests, answered with nothing.
class CharacterReravidFacialAnimController : public engine::Component {
public:
    void Blink(float) {}
    void LookLeft(float) {}
    void LookRight(float) {}
    void LookUp(float) {}
    void Grimace(float) {}
    void Frown(float) {}
    void Scowl(float) {}
    void Smile(float) {}
    void EyesWide(float) {}
    void Talk(float) {}
};
