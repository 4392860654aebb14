// The voice and face of a friendly ship on the top bar: on first use it makes up a radio
// callsign from two word lists (or takes a fixed name), a crew member to show (seeded by the
// callsign, so one callsign always has one face, or a random extra), dresses it in gear from the
// allowed lists and holds its portrait; DoSpeech queues the ship's lines below ordinary speech.
// The first words are handed out in turn across every friendly ship of the run, so two ships
// made one after the other take different first words.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/control/topbar/TopBarPortrait.h"
#include "game/interface/screens/TopBarRequest.h"

class CrewMemberData;

class FriendlyShipSpeech : public TopBarSpeaker {
public:
    static constexpr int32_t c_speechPriority = 50;
    static constexpr int32_t c_seedStride = 40;

    FriendlyShipSpeech();
    ~FriendlyShipSpeech() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override { m_activeTexture.Release(); }

    void Init();
    ProcessedStringPtr GetCallsign();
    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    bool IsFriendly() override { return true; }
    // Matters only before the first Init.
    void SetSquadranLeader() { m_squadronLeader = true; }
    // Queues one line and answers it, so that the caller may withdraw it.
    TopBarRequestPtr DoSpeech(ProcessedStringPtr text, float delay, float expiryTime);

    // The word indices the callsign was made of (-1 for a missing word or a fixed name).
    int32_t GetCallsignIndexA() const { return m_indexA; }
    int32_t GetCallsignIndexB() const { return m_indexB; }
    CrewMemberData* GetCrewData() const { return m_crewData.get(); }
    const std::string& GetOverrideJabber() const { return m_jabber; }

    std::vector<std::string> m_callsignPartA;
    std::vector<std::string> m_callsignPartB;
    bool m_doOverrideName = false;
    std::string m_overrideName;
    std::vector<std::string> m_validHeadGearIds;
    std::vector<std::string> m_validClothingIds;
    bool m_overrideJabber = false;
    std::vector<std::string> m_overrideJabbers;
    std::vector<std::string> m_overrideJabbersFemale;
    JabberSpeechSetting m_speechSetting;
    bool m_seedAppearanceFromCallsign = false;

private:
    void PutOnGear(const std::vector<std::string>& ids);

    bool m_initialised = false;
    bool m_squadronLeader = false;
    std::unique_ptr<CrewMemberData> m_crewData;
    TopBarPortrait m_activeTexture;
    ProcessedStringPtr m_callsign;
    ProcessedStringPtr m_fullName;
    std::string m_jabber;
    int32_t m_indexA = -1;
    int32_t m_indexB = -1;
};
