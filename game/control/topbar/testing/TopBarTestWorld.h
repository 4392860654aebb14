// Test support for the top bar: a runtime with the queue, the object pools, the gibberish voice
// and a speech template whose display records what it shows; speakers and hint arrows that count
// what the bar tells them. Frames are stepped in real seconds at the runtime's time scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/TextSetter.h"

namespace topbar_test {

class RecordingText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override { shown = text ? text->GetString() : u""; }
    std::u16string shown;
};

// A speaker with a fixed portrait and a speaking mark, as the speakers of the world keep it.
class CountingSpeaker : public TopBarSpeaker {
public:
    ProcessedStringPtr GetName() override { return ProcessedString::Make(u"Tester"); }
    engine::Texture* GetTexture() override { return portrait; }
    bool IsFriendly() override { return true; }
    void SetSpeechStart() override { speaking = true; }
    void SetSpeechFinish() override { speaking = false; }

    engine::Texture* portrait = nullptr;
    bool speaking = false;
};

class CountingArrows : public engine::Component, public TopBarHintArrows {
public:
    void RegisterPointer(const TopBarPointerHint& hint) override { shown.push_back(hint.m_pointerHintName); }
    void RemovePointer(const TopBarPointerHint& hint) override { std::erase(shown, hint.m_pointerHintName); }
    void RetargetPointer(const TopBarPointerHint&) override {}
    std::vector<std::string> shown;
};

class TopBarTestWorld {
public:
    TopBarTestWorld() {
        runtime.SetContent(&content);
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        engine::SharedRandom::InitState(7);
        engine::GameObject* services = runtime.CreateGameObject("Services", scene);
        services->AddComponent<PoolManager>();
        services->AddComponent<Jabberer>();
        arrows = services->AddComponent<CountingArrows>();

        speechTemplate = MakeTemplate("SpeechTemplate");
        alertTemplate = MakeTemplate("AlertTemplate");
        engine::GameObject* bar = runtime.CreateGameObject("TopBar", scene);
        queue = bar->AddComponent<TopBarInfoQueue>();
        queue->m_location = engine::Handle<engine::GameObject>(runtime.CreateGameObject("Location", scene));
        queue->m_speechPrefab = PoolTemplate(speechTemplate);
        queue->m_normalPrefab = queue->m_alertPrefab = PoolTemplate(alertTemplate);
        speechTemplate->SetActive(false);
        alertTemplate->SetActive(false);
        portraitA.SetSize(128, 128);
        portraitB.SetSize(128, 128);
    }

    CountingSpeaker* AddSpeaker(const std::string& name, engine::Texture* portrait) {
        auto* speaker = runtime.CreateGameObject(name, scene)->AddComponent<CountingSpeaker>();
        speaker->portrait = portrait;
        return speaker;
    }
    TopBarRequestPtr Line(CountingSpeaker* speaker, const std::string& text, float preShow = 0.0f,
                          bool continueButton = false, bool cutscene = false) {
        std::u16string wide(text.begin(), text.end());
        return TopBarRequest::Speech(ProcessedString::Make(wide), speaker, "INTRO", "JABBER", "END", {}, false,
                                     continueButton, preShow, cutscene);
    }
    // A hint of the mission tips' kind: shows 10 s, then 10 s hidden before it may show again.
    static TopBarRequestPtr Tip(const std::string& text, int32_t priority = 10) {
        std::u16string wide(text.begin(), text.end());
        return TopBarRequest::Alert(ProcessedString::Make(wide), nullptr, "", 0.0f, 10.0f, 10.0f, priority);
    }

    TopBarInfoDisplayer* Display() const { return queue->GetCurrentlySpawnedDisplay(); }
    std::u16string ShownText() const {
        const TopBarInfoDisplayer* d = Display();
        auto* text = d ? dynamic_cast<RecordingText*>(d->m_textMesh.Get()) : nullptr;
        return text ? text->shown : u"";
    }
    std::u16string Shown() const {
        const TopBarRequest* r = queue->GetCurrentlyShownRequest();
        return r ? r->GetText()->GetString() : u"";
    }

    // Real seconds in frames of `frame` seconds.
    void Run(double seconds, double frame = 0.1) {
        int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Step(frame);
    }
    void SetTimeScale(double scale) { engine::Time::SetTimeScale(scale); }

    // Before the runtime, so that they outlive its objects.
    engine::Material quadMaterial;
    engine::Texture portraitA;
    engine::Texture portraitB;
    engine::AudioLayer audio;
    engine::Runtime runtime;
    // The pools copy their templates through it.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Scene* scene = nullptr;
    TopBarInfoQueue* queue = nullptr;
    CountingArrows* arrows = nullptr;
    engine::GameObject* speechTemplate = nullptr;
    engine::GameObject* alertTemplate = nullptr;

private:
    // A display with a message text, a title, a portrait quad and a continue button.
    engine::GameObject* MakeTemplate(const std::string& name) {
        engine::GameObject* root = runtime.CreateGameObject(name, scene);
        auto* display = root->AddComponent<TopBarInfoDisplayer>();
        auto child = [&](const char* childName) {
            engine::GameObject* o = runtime.CreateGameObject(childName, scene);
            o->GetTransform().SetParent(&root->GetTransform());
            return o;
        };
        display->m_textMesh = engine::Handle<TextSetter>(child("Text")->AddComponent<RecordingText>());
        display->m_titleText = engine::Handle<TextSetter>(child("Title")->AddComponent<RecordingText>());
        auto* quad = child("Portrait")->AddComponent<engine::Renderer>();
        quad->SetSharedMaterial(&quadMaterial);
        display->m_quadRenderer = engine::Handle<engine::Renderer>(quad);
        display->m_continueButtonHierarchy = engine::Handle<engine::GameObject>(child("Continue"));
        display->m_reshowHierarchy = engine::Handle<engine::GameObject>(child("Reshow"));
        return root;
    }
};

}  // namespace topbar_test
