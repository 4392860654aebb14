// A line for the mission's top bar, who says it, and the queue that shows such lines, as the parts
// below mission control see them: the ship's computer registers and withdraws its lines, the crew's
// speech queue asks whether a speech line is showing. Mission control owns the queue
// (TopBarInfoQueue) and the display (TopBarInfoDisplayer).
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/widgets/JabberSpeechSetting.h"

namespace engine {
class FieldVisitor;
class Texture;
}  // namespace engine

// Who speaks a top-bar line: the title, the portrait and the friendly flag, read once when the
// line is made, and the marks in the world while the line is on display.
class TopBarSpeaker : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    virtual ProcessedStringPtr GetName() = 0;
    virtual engine::Texture* GetTexture() = 0;
    virtual bool IsFriendly() = 0;
    virtual void SetSpeechStart() {}
    virtual void SetSpeechFinish() {}
    virtual std::string GetJabberSound() { return m_jabberVoice; }

    std::string m_jabberVoice;
};

// An arrow pointed at a scene object while a line is on display: the object itself when set,
// else whatever is registered under the name. The arrow shows with either input device unless a
// hide flag says otherwise.
struct TopBarPointerHint {
    enum class ArrowStyle : int32_t { Standard = 0, Left = 1 };

    TopBarPointerHint() = default;
    TopBarPointerHint(std::string name, ArrowStyle style = ArrowStyle::Standard)  // NOLINT: a name is a hint
        : m_pointerHintName(std::move(name)), m_arrowStyle(style) {}
    TopBarPointerHint(std::string name, bool hideOnMouse, bool hideOnController)
        : m_pointerHintName(std::move(name)), m_hideOnMouse(hideOnMouse), m_hideOnController(hideOnController) {}
    explicit TopBarPointerHint(engine::GameObject* object, bool hideOnMouse = false, bool hideOnController = false)
        : m_pointerPointAt(object), m_hideOnMouse(hideOnMouse), m_hideOnController(hideOnController) {}

    std::string m_pointerHintName;
    engine::Handle<engine::GameObject> m_pointerPointAt;
    ArrowStyle m_arrowStyle = ArrowStyle::Standard;
    bool m_hideOnMouse = false;       // shown only while the controller is in use
    bool m_hideOnController = false;  // not shown while the controller is in use
};

// The hint arrows as the top bar raises and drops them (by the hint record's identity); the
// mission's hint-arrow manager implements it.
class TopBarHintArrows : public engine::SlotMember<TopBarHintArrows> {
public:
    virtual ~TopBarHintArrows() = default;
    virtual void RegisterPointer(const TopBarPointerHint& hint) = 0;
    virtual void RemovePointer(const TopBarPointerHint& hint) = 0;
    // The hint record was aimed elsewhere: the arrows raised for it follow, without being put away
    // and taken again. Nothing when none is raised.
    virtual void RetargetPointer(const TopBarPointerHint& hint) = 0;
    static TopBarHintArrows* Find();
};

class TopBarRequest {
public:
    enum class TopBarRequestType : int32_t { Speech = 0, Alert = 1, Normal = 2, Briefing = 3 };

    static constexpr float c_speechShowTime = 10.0f;
    static constexpr float c_briefingShowTime = 15.0f;
    static constexpr int32_t c_speechPriority = 999;
    static constexpr int32_t c_cutscenePriority = 9999;

    // A speaker's line: 10 s unless it waits for its owner or the continue button.
    static std::shared_ptr<TopBarRequest> Speech(ProcessedStringPtr text, TopBarSpeaker* speaker,
                                                 std::string jabberIntro, std::string jabberMain, std::string jabberEnd,
                                                 const JabberSpeechSetting& setting, bool manuallyExpire,
                                                 bool useContinueButton, float preShowTime, bool cutscene);
    // A hint; with a controller text it keeps a text per input method (and the alternate mouse
    // text the queue knows for the text's key).
    static std::shared_ptr<TopBarRequest> Standard(const PreProcessedStringPtr& text,
                                                   const PreProcessedStringPtr& textController,
                                                   std::string interactionIcon, float preShow, float showTime,
                                                   float noRepeat, int32_t priority);
    static std::shared_ptr<TopBarRequest> Alert(ProcessedStringPtr text, ProcessedStringPtr textController,
                                                std::string interactionIcon, float preShow, float showTime,
                                                float noRepeat, int32_t priority);
    static std::shared_ptr<TopBarRequest> Briefing(ProcessedStringPtr text, ProcessedStringPtr fromCharacterName,
                                                   engine::Texture* fromCharacterIcon, std::string jabberIntro,
                                                   bool isGoodGuy);

    TopBarRequest() = default;
    TopBarRequest(ProcessedStringPtr text, ProcessedStringPtr textController, bool isAlert, std::string interactionIcon,
                  float preShow, float showTime, float noRepeat, int32_t priority);

    // The text for the current input method; never null.
    ProcessedStringPtr GetText() const;
    void SetString(ProcessedStringPtr pc, ProcessedStringPtr pcAlt, ProcessedStringPtr controller);
    void SetString(ProcessedStringPtr pc, ProcessedStringPtr controller);
    void SetString(ProcessedStringPtr text) { m_namedText = std::move(text); }
    void SetTitleName(ProcessedStringPtr title) { m_titleName = std::move(title); }
    TopBarRequestType GetRequestType() const { return m_requestType; }
    void AddPointerHint(TopBarPointerHint hint) { m_pointerHints.push_back(std::move(hint)); }
    const std::vector<TopBarPointerHint>& GetPointerHints() const { return m_pointerHints; }
    TopBarRequest& AddSeeMore(std::string chapter) {
        m_seeMoreChapter = std::move(chapter);
        return *this;
    }
    const std::string& GetSeeMore() const { return m_seeMoreChapter; }
    bool IsWaitForButton() const { return m_isWaitForButton; }
    void SetIsWaitForButton() { m_isWaitForButton = true; }
    bool IsButtonPressed() const { return m_buttonPressed; }
    void SetButtonPressed(bool pressed) { m_buttonPressed = pressed; }
    const std::string& GetJabberAudioEvent() const { return m_jabberAudio; }
    const std::string& GetJabberAudioEventIntro() const { return m_jabberIntro; }
    const std::string& GetJabberAudioEventEnd() const { return m_jabberEnd; }
    TopBarSpeaker* GetSpeaker() const { return m_forSpeaker.Get(); }
    const JabberSpeechSetting& GetSpeechSetting() const { return m_speechSetting; }

    ProcessedStringPtr m_namedTextPC;
    ProcessedStringPtr m_namedTextPCAlt;
    ProcessedStringPtr m_namedTextController;
    ProcessedStringPtr m_namedText;
    TopBarRequestType m_requestType = TopBarRequestType::Speech;
    std::vector<TopBarPointerHint> m_pointerHints;
    bool m_isGoodGuy = false;
    std::string m_jabberIntro;
    std::string m_jabberEnd;
    std::string m_jabberAudio;
    JabberSpeechSetting m_speechSetting;
    std::string m_seeMoreChapter;
    // A handle: the speaker's object may go while its line is still held by its owner.
    engine::Handle<TopBarSpeaker> m_forSpeaker;
    bool m_isWaitForButton = false;
    bool m_buttonPressed = false;
    bool m_isTexture = false;
    bool m_isAlert = false;
    std::string m_interactionIcon;
    // Not owned: a speaker's portrait counted in use by the speaker, or a content texture.
    engine::Texture* m_hintTexture = nullptr;
    float m_preShowTime = 0.0f;
    float m_expiryTime = 0.0f;
    float m_reshowAllowedTime = 0.0f;
    bool m_dontReshowIfInterrupted = false;
    int32_t m_priority = 0;
    ProcessedStringPtr m_titleName;
};
using TopBarRequestPtr = std::shared_ptr<TopBarRequest>;

class TopBarRequestQueue : public engine::SlotMember<TopBarRequestQueue> {
public:
    virtual ~TopBarRequestQueue() = default;
    // Queues the request, or marks the same queued object requested again.
    virtual void RegisterRequest(const TopBarRequestPtr& request) = 0;
    // Nothing when the request is not queued.
    virtual void RemoveRequest(const TopBarRequestPtr& request) = 0;
    // The request the bar shows now, or null.
    virtual const TopBarRequest* GetCurrentlyShownRequest() const = 0;
    // The alternate-scheme mouse text of a language key, or null.
    virtual ProcessedStringPtr GetAltStringFor(const std::string& key) { return nullptr; }

    // The first active queue of the loaded scenes, or null.
    static TopBarRequestQueue* Find();
};
