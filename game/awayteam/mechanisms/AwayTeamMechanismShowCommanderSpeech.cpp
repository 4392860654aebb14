/*
 * Builds the speech request that the top-bar line base class then shows and withdraws. Text,
 * speaker and voice setting come from three separate singletons, and each has a fallback, so a
 * level lacking one still gets a request.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismShowCommanderSpeech.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismShowCommanderSpeech);

void AwayTeamMechanismShowCommanderSpeech::VisitFields(engine::FieldVisitor& v) {
    // This field belongs to the base class, which declares no VisitFields of its own, so it has to
    // be registered here.
    engine::Field(v, "m_namedTextReference", m_namedTextReference);
    engine::Field(v, "m_onceOnly", m_onceOnly);
    engine::Field(v, "m_turnOffWhenSwitchedOff", m_turnOffWhenSwitchedOff);
    engine::Field(v, "m_showTime", m_showTime);
}

std::shared_ptr<TopBarRequest> AwayTeamMechanismShowCommanderSpeech::Build() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(m_namedTextReference) : nullptr;
    const TopBarInfoQueue* queue = TopBarInfoQueue::Instance();
    JabberSpeechSetting setting;
    if (const Jabberer* jabberer = Jabberer::Instance()) setting = jabberer->GetStandardExternalSetting();
    auto request = TopBarRequest::Speech(text ? text->GetProcessed() : ProcessedString::Empty(),
                                         queue ? queue->GetCommandSpeaker() : nullptr, "SPEECH_SHIP_EXTERNAL_START",
                                         queue ? queue->GetCommandJabberText() : std::string(),
                                         "SPEECH_SHIP_EXTERNAL_STOP", setting, false, false, 0.0f, true);
    // The base keeps the built request for reuse, so changing m_showTime after the build does not
    // alter how long the line stays.
    request->m_expiryTime = m_showTime;
    return request;
}
