// A line for the mission's top bar and the queue that shows such lines, as the parts below mission
// control see them: the ship's computer registers and withdraws its lines, the crew's speech queue
// asks whether a speech line is showing. Mission control owns the queue (TopBarInfoQueue).
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneSlot.h"
#include "game/interface/widgets/JabberSpeechSetting.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class FieldVisitor;
}

// Who a top-bar line is shown with.
struct TopBarSpeaker {
    std::string m_name;
    std::string m_portrait;

    void VisitFields(engine::FieldVisitor& v);
};

class TopBarRequest {
public:
    enum class TopBarRequestType { Speech = 0, Alert = 1, Normal = 2, Briefing = 3 };

    static std::shared_ptr<TopBarRequest> Speech(ProcessedStringPtr text, const TopBarSpeaker& speaker,
                                                 std::string jabberIntro, std::string jabberMain, std::string jabberEnd,
                                                 const JabberSpeechSetting& setting, bool manuallyExpire,
                                                 bool useContinueButton, float preShowTime, bool cutscene);

    TopBarRequestType m_requestType = TopBarRequestType::Normal;
    ProcessedStringPtr m_text;
    TopBarSpeaker m_speaker;
    std::string m_jabberIntro;
    std::string m_jabberMain;
    std::string m_jabberEnd;
    JabberSpeechSetting m_setting;
    bool m_manuallyExpire = false;
    bool m_useContinueButton = false;
    // Seconds the request waits after registering before it may show.
    float m_preShowTime = 0.0f;
    bool m_cutscene = false;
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

    // The first active queue of the loaded scenes, or null.
    static TopBarRequestQueue* Find();
};
