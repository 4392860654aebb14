// Turns ship events into crew speech. Parts raise a named event (DoExternalTrigger); the line
// registered for it is said by a crew member chosen by role or station (or by the one who caused
// the event), at most once per 15 s per event, through the speech queue. Conditions of the ship
// are polled each frame too: the shields having had no power for more than 3 s.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/crew/speech/SpeechRequestTemplate.h"
#include "game/frame/core/Singleton.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/SpeechExternalTrigger.h"

class CharacterAvatar;
class ShipSystems;
class SpeechCrewServices;

class CrewMiscSpeechTriggers : public OstervaineCommon::Singleton<CrewMiscSpeechTriggers>, public ShipSpeechTriggers {
public:
    using SpeechExternalTrigger = ::SpeechExternalTrigger;
    static constexpr float c_quietSeconds = 15.0f;

    struct SpeechFuncReturn {
        bool m_shouldFire = false;
        bool m_usePosition = false;
        engine::Vector3 m_position;
    };
    using SpeechFunc = std::function<SpeechFuncReturn(ShipSystems*)>;

    struct SpeechExternalTriggerCtr {
        SpeechExternalTriggerCtr(SpeechExternalTrigger trigger, std::vector<std::string> skills,
                                 std::vector<ShipStations::StationType> stations, const SpeechRequestTemplate& speech,
                                 bool useTriggerer, bool insertName, bool allowAnyStation);

        SpeechExternalTrigger m_forTrigger;
        float m_timeSinceTriggered = 0.0f;
        const SpeechRequestTemplate* m_speechToFire;
        std::vector<std::string> m_allowedSkillTypes;
        std::vector<ShipStations::StationType> m_allowedStations;
        bool m_useTriggerer;
        bool m_insertTriggererName;
        bool m_allowAnyStation;
    };

    class SpeechTrigger {
    public:
        SpeechTrigger(SpeechFunc function, std::vector<std::string> skills,
                      std::vector<ShipStations::StationType> stations, const SpeechRequestTemplate& speech,
                      bool allowAnyStation);
        virtual ~SpeechTrigger() = default;
        virtual SpeechFuncReturn ShouldFireSpeech(ShipSystems* ship);

        SpeechFunc m_shouldFireSpeech;
        std::vector<std::string> m_allowedSkillTypes;
        bool m_isCurrentlyActive = false;
        bool m_allowAnyStation;
        const SpeechRequestTemplate* m_speechToFire;
        std::vector<ShipStations::StationType> m_allowedStations;
    };

    // Fires only once the condition has held without a break for more than m_verifyLength.
    class SpeechTriggerTimeVerify : public SpeechTrigger {
    public:
        SpeechTriggerTimeVerify(SpeechFunc function, std::vector<std::string> skills,
                                std::vector<ShipStations::StationType> stations, const SpeechRequestTemplate& speech,
                                bool allowAnyStation, float verifyLength);
        SpeechFuncReturn ShouldFireSpeech(ShipSystems* ship) override;

        float m_timer = 0.0f;
        float m_verifyLength;
    };

    void Awake() override;
    void Update() override;

    void AddExternalTrigger(SpeechExternalTriggerCtr ctr);
    void DoExternalTrigger(SpeechExternalTrigger trigger, CharacterAvatar* fromCrewmanOptional,
                           ProcessedStringPtr insertText);
    void RaiseShipTrigger(SpeechExternalTrigger trigger, std::string_view insertText) override;

    CharacterAvatar* GetCrewmanFor(const std::vector<std::string>& allowedSkills,
                                   const std::vector<ShipStations::StationType>& stationTypes,
                                   CharacterAvatar* avoidCrewman, bool allowAnyStation) const;
    CharacterAvatar* GetCrewmanFor(const SpeechTrigger& trigger, const SpeechFuncReturn& answer,
                                   CharacterAvatar* avoidCrewman) const;
    bool CheckEligibility(const std::vector<std::string>& allowedSkills,
                          const std::vector<ShipStations::StationType>& stationTypes, CharacterAvatar* avatar) const;

    // The reactor's first driven system has no working power unit and its third is not locked.
    static SpeechFuncReturn CheckShieldPowerLow(ShipSystems* ship);

    // The mission's player ship; the scene's by default, tests hand one in.
    std::function<ShipSystems*()> m_shipSource;

    std::vector<std::unique_ptr<SpeechTrigger>> m_allSpeechTriggers;
    std::vector<std::shared_ptr<SpeechExternalTriggerCtr>> m_speechExternalCounters;
    std::map<SpeechExternalTrigger, std::vector<std::shared_ptr<SpeechExternalTriggerCtr>>> m_fastLookUp;

private:
    struct ChosenLine {
        const SpeechExternalTriggerCtr* line = nullptr;
        CharacterAvatar* speaker = nullptr;
    };
    // The line the event calls for and its speaker; no line when it is quiet, unused or nobody can
    // say it. Choosing a line starts the event's quiet time even when nobody can say it.
    ChosenLine ChooseLine(SpeechExternalTrigger trigger, CharacterAvatar* fromCrewmanOptional);
    void Say(const ChosenLine& chosen, ProcessedStringPtr insertText);

    void SplitCrew(const std::vector<std::string>& allowedSkills,
                   const std::vector<ShipStations::StationType>& stationTypes, CharacterAvatar* avoidCrewman,
                   bool allowAnyStation, std::vector<CharacterAvatar*>& eligible,
                   std::vector<CharacterAvatar*>& others) const;
    ShipSystems* PlayerShip() const;

    // Kept between calls so that their storage is reused; refilled by every SplitCrew.
    mutable std::vector<CharacterAvatar*> m_eligibleCrew;
    mutable std::vector<CharacterAvatar*> m_otherCrew;
    mutable std::vector<CharacterAvatar*> m_spawnedCrew;
    // The one placeholder a line is given; emptied after each request.
    std::vector<ProcessedStringPtr> m_insertText;
};
