// Base of every character instruction: binds it to its character and gives every operation of
// the instruction interface a default, so a derived instruction overrides only what it needs.
// Left alone it cannot be cancelled and finishes on its first run.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/frame/core/InstructionBase.h"

class CharacterAvatar;

class CharacterInstructionBase : public InstructionBase {
public:
    explicit CharacterInstructionBase(CharacterAvatar* characterAvatar);

    // The character that runs it; none once that character is gone.
    CharacterAvatar* GetAvatar() const;

    std::string GetDebugInfo() override { return {}; }
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void DoBegin() override {}
    void DoFinish() override {}
    void OnRunnerEnabled() override {}
    void OnRunnerDisabled() override {}
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }

protected:
    engine::Handle<CharacterAvatar> m_characterAvatar;
};
