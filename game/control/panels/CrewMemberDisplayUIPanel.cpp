#include "game/control/panels/CrewMemberDisplayUIPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/speech/Jabberer.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(CrewMemberDisplayUIPanel);

void CrewMemberDisplayUIPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_crewAvatar", m_crewAvatar);
    engine::Field(v, "m_speechText", m_speechText);
    engine::Field(v, "m_speechBubble", m_speechBubble);
    engine::Field(v, "m_bubbleOffset", m_bubbleOffset);
    engine::Field(v, "m_defaultJabberEvent", m_defaultJabberEvent);
    engine::Field(v, "m_defaultYelpEvent", m_defaultYelpEvent);
}

void CrewMemberDisplayUIPanel::StartVoice(const SpeechPrioritiser::SpeechRequestActive& line, CrewMemberData* crewman) {
    Jabberer* voice = Jabberer::Instance();
    if (!voice) return;
    std::string jabber = m_defaultJabberEvent, yelp = m_defaultYelpEvent;
    if (auto* looks = crewman ? dynamic_cast<CharacterAppearanceSetUp*>(&crewman->GetAppearance()) : nullptr) {
        if (!looks->GetJabberEvent().empty()) jabber = looks->GetJabberEvent();
        if (!looks->GetYelpEvent().empty()) yelp = looks->GetYelpEvent();
    }
    if (line.IsYelp())
        voice->StartJabberYelp(jabber, c_speechStartEvent, yelp, c_speechEndEvent, this, voice->GetYelpSetting());
    else
        voice->StartJabber(jabber, c_speechStartEvent, c_speechEndEvent, this, voice->GetStandardSetting());
}

void CrewMemberDisplayUIPanel::PlaceBubble(const CharacterAvatar& avatar) {
    engine::GameObject* bubble = m_speechBubble.Get();
    if (!bubble) return;
    engine::Transform& t = bubble->GetTransform();
    t.SetPosition(avatar.GetTransform().GetPosition() + m_bubbleOffset);
    if (engine::Camera* camera = engine::Camera::GetMain()) t.SetRotation(camera->GetTransform().GetRotation());
}

void CrewMemberDisplayUIPanel::Setup(int number, CharacterAvatar* character) {
    m_crewAvatar = character;
    m_number = number;
}

void CrewMemberDisplayUIPanel::Start() {
    if (engine::GameObject* bubble = m_speechBubble.Get()) bubble->SetActive(static_cast<bool>(m_shownSpeech));
}

void CrewMemberDisplayUIPanel::LateUpdate() {
    CharacterAvatar* avatar = m_crewAvatar.Get();
    SpeechCrewServices* crew = SpeechCrewServices::Find();
    SpeechPrioritiser* queue = SpeechPrioritiser::Instance();
    CrewMemberData* crewman = (avatar && crew) ? crew->GetCrewMemberData(avatar) : nullptr;
    SpeechPrioritiser::SpeechRequestPtr line = (crewman && queue) ? queue->GetCurrentSpeechFor(crewman) : nullptr;

    if (line != m_shownSpeech) {
        m_shownSpeech = line;
        if (line) {
            if (MultiFontTextMesh* text = m_speechText.Get()) text->SetText(line->GetText());
            StartVoice(*line, crewman);
        }
        if (engine::GameObject* bubble = m_speechBubble.Get()) bubble->SetActive(static_cast<bool>(line));
    }
    if (line && avatar) PlaceBubble(*avatar);
}
