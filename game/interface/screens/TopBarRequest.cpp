#include "game/interface/screens/TopBarRequest.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"

void TopBarSpeaker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_name", m_name);
    engine::Field(v, "m_portrait", m_portrait);
}

std::shared_ptr<TopBarRequest> TopBarRequest::Speech(ProcessedStringPtr text, const TopBarSpeaker& speaker,
                                                     std::string jabberIntro, std::string jabberMain,
                                                     std::string jabberEnd, const JabberSpeechSetting& setting,
                                                     bool manuallyExpire, bool useContinueButton, float preShowTime,
                                                     bool cutscene) {
    auto request = std::make_shared<TopBarRequest>();
    request->m_requestType = TopBarRequestType::Speech;
    request->m_text = text ? std::move(text) : ProcessedString::Empty();
    request->m_speaker = speaker;
    request->m_jabberIntro = std::move(jabberIntro);
    request->m_jabberMain = std::move(jabberMain);
    request->m_jabberEnd = std::move(jabberEnd);
    request->m_setting = setting;
    request->m_manuallyExpire = manuallyExpire;
    request->m_useContinueButton = useContinueButton;
    request->m_preShowTime = preShowTime;
    request->m_cutscene = cutscene;
    return request;
}

TopBarRequestQueue* TopBarRequestQueue::Find() { return engine::SceneSlot<TopBarRequestQueue>::FindActive(); }
