// Where a hackable object's codes come from: generated here, generated into the mission's bank, or
// taken from the bank (so that a code the player found elsewhere opens the object), with a
// generated fallback. The bank itself is a source of type BankSource that the mission holds. A code
// status is shared between the bank and the source that took it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/hacking/HackLanguage.h"

class HackCodeSource : public engine::Component {
public:
    using HackCode = HackLanguage::HackCode;
    enum class HackCodeSourceType : int32_t {
        Generate = 0,
        GenerateToBank = 1,
        BankSource = 2,
        GetFromBank = 3,
        GetFromBankFallbackGenerate = 4,
    };
    enum class CodeDifficulty : int32_t {
        Auto = 0,
        AutoEasy = 1,
        AutoHard = 2,
        Starter = 3,
        Easy = 4,
        Medium = 5,
        Hard = 6,
        Custom = 7,
    };
    struct HackCodeStatus {
        explicit HackCodeStatus(HackCode code) : m_code(std::move(code)) {}
        HackCode m_code;
        bool m_spawned = false;
        bool m_playerHas = false;
        bool m_used = false;
        bool m_submitted = false;
    };
    using StatusPtr = std::shared_ptr<HackCodeStatus>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Regenerate(); }

    void Regenerate();
    void GenerateCodes(bool isBank);
    // On the bank.
    void SpawnHackCode(const StatusPtr& status);
    StatusPtr GetHackCodeToUse(const HackLanguage* language, bool playerMustHave) const;
    bool HasOutstandingCodes() const;

    void SetHackCodeKnownToPlayer();
    bool DoMatchSubmitted(const HackCode& attempt);
    bool AreAllSubmitted() const;
    int GetCodeLength() const;
    bool ShouldDisplayCode() const { return m_displayIfGenerated && m_isGenerated; }
    bool IsSavedOrGivenCode() const;
    bool IsGeneratedCode() const { return m_isGenerated; }
    const HackCode* GetDisplayableCode(int index) const;
    bool IsDisplayableCodeEntered(int index) const;
    const std::vector<StatusPtr>& GetHackCodes() const { return m_hackCodes; }

    HackCodeSourceType m_sourceType = HackCodeSourceType::Generate;
    CodeDifficulty m_codeDifficulty = CodeDifficulty::Auto;
    HackLanguage* m_generateLanguage = nullptr;
    bool m_displayIfGenerated = false;
    bool m_forceOneLine = false;
    int32_t m_customCodeLength = 4;
    std::vector<StatusPtr> m_hackCodes;
    bool m_isGenerated = false;

    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    int PickIndex(int count) const;
};
