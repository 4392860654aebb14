/*
 * Builds top bar lines and chooses the text to show for the input method in use. Each factory
 * fills in type, timing, priority and either one text for all input methods or a set with one per
 * method. GetText reads those fields on each call, and the single text wins over the set. Nothing
 * here queues a line: the caller passes the finished request to the queue.
 */
#include "game/interface/screens/TopBarRequest.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/interaction/UIInteractionStack.h"

void TopBarSpeaker::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_jabberVoice", m_jabberVoice); }

TopBarHintArrows* TopBarHintArrows::Find() { return engine::SceneSlot<TopBarHintArrows>::FindActive(); }

std::shared_ptr<TopBarRequest> TopBarRequest::Speech(ProcessedStringPtr text, TopBarSpeaker* speaker,
                                                     std::string jabberIntro, std::string jabberMain,
                                                     std::string jabberEnd, const JabberSpeechSetting& setting,
                                                     bool manuallyExpire, bool useContinueButton, float preShowTime,
                                                     bool cutscene) {
    auto request = std::make_shared<TopBarRequest>();
    request->m_requestType = TopBarRequestType::Speech;
    request->m_namedText = std::move(text);
    request->m_isWaitForButton = useContinueButton;
    request->m_preShowTime = preShowTime;
    // Either flag gives 0, as the line then waits for its owner or the button. With both false it
    // gets c_speechShowTime, 10 seconds.
    request->m_expiryTime = manuallyExpire || useContinueButton ? 0.0f : c_speechShowTime;
    request->m_priority = cutscene ? c_cutscenePriority : c_speechPriority;
    request->m_reshowAllowedTime = 0.0f;
    // Set even without a speaker, in which case m_hintTexture stays null and the title is empty
    // too.
    request->m_isTexture = true;
    if (speaker) {
        request->m_titleName = speaker->GetName();
        request->m_hintTexture = speaker->GetTexture();
        request->m_isGoodGuy = speaker->IsFriendly();
        request->m_forSpeaker = engine::Handle<TopBarSpeaker>(speaker);
    }
    request->m_jabberIntro = std::move(jabberIntro);
    // The main sound goes into m_jabberAudio, the field that GetJabberAudioEvent returns.
    request->m_jabberAudio = std::move(jabberMain);
    request->m_jabberEnd = std::move(jabberEnd);
    request->m_speechSetting = setting;
    return request;
}

std::shared_ptr<TopBarRequest> TopBarRequest::Standard(const PreProcessedStringPtr& text,
                                                       const PreProcessedStringPtr& textController,
                                                       std::string interactionIcon, float preShow, float showTime,
                                                       float noRepeat, int32_t priority) {
    auto request = std::make_shared<TopBarRequest>();
    request->m_requestType = TopBarRequestType::Normal;
    // A null text is replaced by the Missing text, because pc is dereferenced in both branches.
    const PreProcessedStringPtr& pc = text ? text : PreProcessedString::Missing();
    // With a controller text, m_namedText must stay null: GetText returns it first, and the texts
    // per input method would never be seen.
    if (textController) {
        request->m_namedTextPC = pc->GetProcessed();
        // The alternate text is looked up once, now. With no active queue, or no entry for this
        // key, it stays null and GetText uses the ordinary mouse text.
        if (TopBarRequestQueue* queue = TopBarRequestQueue::Find())
            request->m_namedTextPCAlt = queue->GetAltStringFor(pc->GetIdentifier());
        request->m_namedTextController = textController->GetProcessed();
    } else {
        request->m_namedText = pc->GetProcessed();
    }
    request->m_interactionIcon = std::move(interactionIcon);
    request->m_preShowTime = preShow;
    request->m_expiryTime = showTime;
    request->m_reshowAllowedTime = noRepeat;
    request->m_priority = priority;
    return request;
}

// Splits the texts as Standard does, but takes them already processed. There is no key to look up,
// so m_namedTextPCAlt stays null until SetString gives one.
TopBarRequest::TopBarRequest(ProcessedStringPtr text, ProcessedStringPtr textController, bool isAlert,
                             std::string interactionIcon, float preShow, float showTime, float noRepeat,
                             int32_t priority) {
    m_requestType = isAlert ? TopBarRequestType::Alert : TopBarRequestType::Normal;
    m_isAlert = isAlert;
    if (textController) {
        m_namedTextPC = std::move(text);
        m_namedTextController = std::move(textController);
    } else {
        m_namedText = std::move(text);
    }
    m_interactionIcon = std::move(interactionIcon);
    m_preShowTime = preShow;
    m_expiryTime = showTime;
    m_reshowAllowedTime = noRepeat;
    m_priority = priority;
}

// Passes true for isAlert, which sets both the request type and m_isAlert.
std::shared_ptr<TopBarRequest> TopBarRequest::Alert(ProcessedStringPtr text, ProcessedStringPtr textController,
                                                    std::string interactionIcon, float preShow, float showTime,
                                                    float noRepeat, int32_t priority) {
    return std::make_shared<TopBarRequest>(std::move(text), std::move(textController), true, std::move(interactionIcon),
                                           preShow, showTime, noRepeat, priority);
}

// Name and icon are passed in directly, so no speaker handle is kept and GetSpeaker returns null
// for a briefing.
std::shared_ptr<TopBarRequest> TopBarRequest::Briefing(ProcessedStringPtr text, ProcessedStringPtr fromCharacterName,
                                                       engine::Texture* fromCharacterIcon, std::string jabberIntro,
                                                       bool isGoodGuy) {
    auto request = std::make_shared<TopBarRequest>();
    request->m_requestType = TopBarRequestType::Briefing;
    request->m_namedText = std::move(text);
    request->m_titleName = std::move(fromCharacterName);
    request->m_hintTexture = fromCharacterIcon;
    request->m_isTexture = true;
    // The sound is stored as the main one despite the parameter's name; m_jabberIntro stays empty.
    request->m_jabberAudio = std::move(jabberIntro);
    request->m_isGoodGuy = isGoodGuy;
    request->m_priority = c_speechPriority;
    request->m_preShowTime = 0.0f;
    request->m_expiryTime = c_briefingShowTime;
    request->m_reshowAllowedTime = 0.0f;
    return request;
}

// The order is single text, controller text, alternate mouse text, mouse text, then the empty
// text. For example, with only mouse and controller texts set, a call gives the controller text
// while the controller stack is in use and the mouse text after a switch back.
ProcessedStringPtr TopBarRequest::GetText() const {
    if (m_namedText) return m_namedText;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    // A controller in use without a controller text falls through to the mouse texts.
    if (stack && stack->IsControllerStack() && m_namedTextController) return m_namedTextController;
    if (m_namedTextPCAlt) {
        // The settings are read on each call, so a change of mouse scheme shows the next time the
        // text is asked for.
        const SystemData* data = SaveTypeAccess::CurrentSystemData(true);
        if (data && data->UseAltMouseClicks()) return m_namedTextPCAlt;
    }
    return m_namedTextPC ? m_namedTextPC : ProcessedString::Empty();
}

// Replaces all three texts, and a null clears its own. m_namedText is left alone, and while it is
// set GetText goes on returning it.
void TopBarRequest::SetString(ProcessedStringPtr pc, ProcessedStringPtr pcAlt, ProcessedStringPtr controller) {
    m_namedTextPC = std::move(pc);
    m_namedTextPCAlt = std::move(pcAlt);
    m_namedTextController = std::move(controller);
}

// Keeps the alternate mouse text from before. Use the form with three texts when that one has to
// change as well.
void TopBarRequest::SetString(ProcessedStringPtr pc, ProcessedStringPtr controller) {
    m_namedTextPC = std::move(pc);
    m_namedTextController = std::move(controller);
}

TopBarRequestQueue* TopBarRequestQueue::Find() { return engine::SceneSlot<TopBarRequestQueue>::FindActive(); }
