// What a scene change asks of managers that the scene loader does not own: the texture pool, the
// object pools, the addressed content that travels with scenes, and the sound mix. Each manager
// implements its interface; the loader finds the first one active in the runtime's slot for it
// when it needs it and goes on without it when there is none.
#pragma once

#include "engine/core/SceneSlot.h"
#include "engine/routines/Routine.h"

// The shared texture pool, emptied of what the next scene will not use.
class ITexturePoolClearing : public engine::SlotMember<ITexturePoolClearing> {
public:
    virtual ~ITexturePoolClearing() = default;
    virtual void ClearTextures() = 0;
};

// Every object pool, emptied before the next scene loads.
class IObjectPoolClearing : public engine::SlotMember<IObjectPoolClearing> {
public:
    virtual ~IObjectPoolClearing() = default;
    virtual void ClearAllPools() = 0;
};

// Content queued for the next scene: loaded before the scene, the previous scene's released after.
// The load routine runs on the scene loader's object, so the manager must outlive the change.
class ISceneContentLoading : public engine::SlotMember<ISceneContentLoading> {
public:
    virtual ~ISceneContentLoading() = default;
    virtual engine::Routine LoadQueuedContent() = 0;
    virtual void UnloadPreviousAssets() = 0;
};

// The game's sound-effects bus, silenced while a mission's loading screen stays up.
class ISfxMuting : public engine::SlotMember<ISfxMuting> {
public:
    virtual ~ISfxMuting() = default;
    virtual void MuteSFX() = 0;
    virtual void UnmuteSFX() = 0;
};
