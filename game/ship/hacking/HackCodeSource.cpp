/*
 * Holds the hack codes one source offers and tracks each through being spawned, known to the
 * player, used and submitted. Regenerate rebuilds the list according to the source type, by
 * generating codes or by taking one from the shared bank. A bank is itself a HackCodeSource, and
 * both lists point at the same status objects, so a flag set through one is seen through the
 * other. Submitted attempts are then matched against this list, and the comms station's saved
 * codes are kept in step.
 */
#include "game/ship/hacking/HackCodeSource.h"

#include <random>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"

VX_REGISTER_COMPONENT(HackCodeSource);

void HackCodeSource::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sourceType", m_sourceType);
    engine::Field(v, "m_codeDifficulty", m_codeDifficulty);
    engine::Field(v, "m_generateLanguage", m_generateLanguage);
    engine::Field(v, "m_displayIfGenerated", m_displayIfGenerated);
    engine::Field(v, "m_forceOneLine", m_forceOneLine);
    engine::Field(v, "m_customCodeLength", m_customCodeLength);
}

int HackCodeSource::PickIndex(int count) const {
    // An installed picker replaces the random generator, which makes the drawn codes predictable
    // for its owner.
    if (m_randomIndex) return m_randomIndex(count);
    static thread_local std::mt19937 gen{std::random_device{}()};
    // Both bounds are included, so a count of 10 gives 0 to 9; count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(gen);
}

void HackCodeSource::Regenerate() {
    m_hackCodes.clear();
    // Re-armed sources start over, so a fallback that now takes a banked code shows it as given.
    m_isGenerated = false;
    const auto takeFromBank = [this](bool playerMustHave) {
        HackCodeSource* bank = CommsServices::Find().GetHackCodeBank();
        StatusPtr status = bank ? bank->GetHackCodeToUse(m_generateLanguage, playerMustHave) : nullptr;
        if (!status) return false;
        // Marked on the shared status, so the bank will not give the same code to another source.
        status->m_used = true;
        m_hackCodes.push_back(status);
        return true;
    };
    switch (m_sourceType) {
        case HackCodeSourceType::Generate:
            GenerateCodes(false);
            break;
        case HackCodeSourceType::GenerateToBank:
            GenerateCodes(true);
            break;
        // A bank is filled by other sources through SpawnHackCode. Since the list was cleared
        // above, regenerating a bank after them drops the codes they put there.
        case HackCodeSourceType::BankSource:
            break;
        case HackCodeSourceType::GetFromBank:
            // The result is ignored: when the bank has nothing suitable, this source stays empty.
            takeFromBank(false);
            break;
        case HackCodeSourceType::GetFromBankFallbackGenerate:
            // The fallback accepts just a code the player already has; a banked code still unknown
            // to the player leads to generating instead.
            if (!takeFromBank(true)) GenerateCodes(false);
            break;
    }
}

void HackCodeSource::GenerateCodes(bool isBank) {
    m_hackCodes.clear();
    const HackCodeSettings settings = CommsServices::Find().GetCodeSettings(
        static_cast<int>(m_codeDifficulty), isBank || m_forceOneLine, m_customCodeLength);
    HackCodeSource* bank = isBank ? CommsServices::Find().GetHackCodeBank() : nullptr;
    const auto draw = [this](int count) { return PickIndex(count); };
    for (int i = 0; i < settings.m_numCodes; ++i) {
        auto status = std::make_shared<HackCodeStatus>(HackCode(settings.m_codeLength, m_generateLanguage, draw));
        m_hackCodes.push_back(status);
        // Skipped when this source is the bank, or the code would be listed twice.
        if (bank && bank != this) bank->SpawnHackCode(status);
    }
    m_isGenerated = true;
}

void HackCodeSource::SpawnHackCode(const StatusPtr& status) {
    status->m_spawned = true;
    m_hackCodes.push_back(status);
}

HackCodeSource::StatusPtr HackCodeSource::GetHackCodeToUse(const HackLanguage* language, bool playerMustHave) const {
    // Codes the player holds come first, whatever their place in the list: with an unknown code
    // ahead of a known one, the known one is returned. Languages are compared by pointer, so both
    // sides must refer to the same object.
    for (const StatusPtr& s : m_hackCodes)
        if (!s->m_used && s->m_spawned && s->m_playerHas && s->m_code.GetLanguage() == language) return s;
    if (playerMustHave) return nullptr;
    for (const StatusPtr& s : m_hackCodes)
        if (!s->m_used && s->m_spawned && s->m_code.GetLanguage() == language) return s;
    return nullptr;
}

bool HackCodeSource::HasOutstandingCodes() const {
    for (const StatusPtr& s : m_hackCodes)
        if (s->m_spawned && !s->m_used) return true;
    return false;
}

void HackCodeSource::SetHackCodeKnownToPlayer() {
    CommsStation* comms = CommsServices::Find().GetCommsStation();
    for (const StatusPtr& s : m_hackCodes) {
        s->m_playerHas = true;
        if (comms) comms->AddSavedHackCode(s->m_code);
    }
}

bool HackCodeSource::DoMatchSubmitted(const HackCode& attempt) {
    for (const StatusPtr& s : m_hackCodes) {
        // One attempt settles one entry. If two entries match the same code, the first submission
        // marks the first and a second submission is needed for the other.
        if (s->m_submitted || !s->m_code.Matches(attempt)) continue;
        if (s->m_playerHas) {
            // Done while m_playerHas is still set, so a code the player was never given is not
            // removed from the saved ones.
            if (CommsStation* comms = CommsServices::Find().GetCommsStation()) comms->RemoveSavedHackCode(s->m_code);
            s->m_playerHas = false;
        }
        s->m_submitted = true;
        return true;
    }
    return false;
}

bool HackCodeSource::AreAllSubmitted() const {
    for (const StatusPtr& s : m_hackCodes)
        if (!s->m_submitted) return false;
    // An empty list also gives true, so a source without codes counts as fully submitted.
    return true;
}

int HackCodeSource::GetCodeLength() const {
    // The first code speaks for the rest, since GenerateCodes uses one length per batch; an empty
    // source reports 4.
    return m_hackCodes.empty() ? 4 : static_cast<int>(m_hackCodes.front()->m_code.GetCode().size());
}

bool HackCodeSource::IsSavedOrGivenCode() const {
    // The fallback type depends on what the last Regenerate did: a banked code leaves
    // m_isGenerated false, while generating sets it.
    return m_sourceType == HackCodeSourceType::GetFromBank ||
           (m_sourceType == HackCodeSourceType::GetFromBankFallbackGenerate && !m_isGenerated);
}

const HackCodeSource::HackCode* HackCodeSource::GetDisplayableCode(int index) const {
    if (index < 0 || index >= static_cast<int>(m_hackCodes.size())) return nullptr;
    // The pointer leads into the shared status, so it must not be kept past a Regenerate, which
    // may release the last owner.
    return &m_hackCodes[index]->m_code;
}

bool HackCodeSource::IsDisplayableCodeEntered(int index) const {
    if (index < 0 || index >= static_cast<int>(m_hackCodes.size())) return false;
    return m_hackCodes[index]->m_submitted;
}
