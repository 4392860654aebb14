// The gibberish voice: each started jabber posts one audio event per syllable, paced by one of
// seven speech settings, optionally opening with an intro sound, closing with an outro and carrying
// a yelp. Runs in real time and stands still while the game is paused. Events are global (not on
// the object the jabber plays for).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/widgets/JabberSpeechSetting.h"

class Jabberer : public OstervaineCommon::Singleton<Jabberer>, public JabberSettings {
public:
    struct ActiveJabber {
        float m_countdown = 0.0f;
        int m_syllablesRemaining = 0;
        int m_syllablesDone = 0;
        std::string m_baseEventName;
        std::string m_forceFirstEvent;
        std::string m_forceLastEvent;
        std::string m_yelpEvent;
        bool m_isYelp = false;
        engine::Handle<engine::Object> m_relatedObject;
        JabberSpeechSetting m_speechSetting;
    };

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void StartJabber(const std::string& baseEvent, const std::string& firstEvent, const std::string& lastEvent,
                     engine::Object* relatedObject, const JabberSpeechSetting& setting);
    void StartJabberYelp(const std::string& baseEvent, const std::string& firstEvent, const std::string& yelp,
                         const std::string& lastEvent, engine::Object* relatedObject,
                         const JabberSpeechSetting& setting);

    const JabberSpeechSetting& GetStandardSetting() const { return m_standardSetting; }
    const JabberSpeechSetting& GetYelpSetting() const { return m_yelpSetting; }
    const JabberSpeechSetting& GetShipComputerSetting() const override { return m_shipComputerSetting; }
    const JabberSpeechSetting& GetBattlestationSetting() const { return m_battlestationSetting; }
    const JabberSpeechSetting& GetStandardExternalSetting() const { return m_standardExternalSetting; }
    const JabberSpeechSetting& GetReravidChampionSetting() const { return m_reravidChampionSetting; }
    const JabberSpeechSetting& GetReravidChampionSettingSlow() const { return m_reravidChampionSlowSetting; }

    const std::vector<ActiveJabber>& GetAllJabbers() const { return m_allJabbers; }

    JabberSpeechSetting m_standardSetting;
    JabberSpeechSetting m_yelpSetting;
    JabberSpeechSetting m_shipComputerSetting;
    JabberSpeechSetting m_battlestationSetting;
    JabberSpeechSetting m_standardExternalSetting;
    JabberSpeechSetting m_reravidChampionSetting;
    JabberSpeechSetting m_reravidChampionSlowSetting;

private:
    // Posts the jabber's next sound and answers the pause after it.
    static float PlayNext(ActiveJabber& jabber);

    std::vector<ActiveJabber> m_allJabbers;
    // Finished jabbers, whose names keep their buffers for the next ones started.
    std::vector<ActiveJabber> m_spareJabbers;
    static constexpr size_t c_jabbersAtOnce = 16;      // a whole crew yelping and the top bar speaking
    static constexpr size_t c_eventNameCapacity = 48;  // longer than any jabber event's name
};
