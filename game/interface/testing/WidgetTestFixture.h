// For the widget tests: the interface fixture (an 800 x 600 screen whose world units are pixels)
// with one interface camera on the interface layers, the frame tick set, an audio layer that
// records posted events, a sprite collection made in code ("std", "down", "off", "hl", "downhl",
// "hover", "thumb", 64 x 64 with 16-pixel borders), a language catalogue with English and
// Japanese texts, and builders for buttons with a sliced face and a recording label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Transform.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/SpriteCollection.h"
#include "game/frame/core/UpdateList.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/TextSetter.h"

namespace interface_test {

// A text target that keeps what it was given.
class RecordingText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override {
        shown = text ? text->GetString() : u"";
        ++sets;
    }
    void SetColor(const engine::Color& c) override { color = c; }
    std::u16string shown;
    engine::Color color{0, 0, 0, 0};
    int sets = 0;
};

class WidgetFixture : public InterfaceFixture {
protected:
    WidgetFixture() {
        std::vector<engine::SpriteCollection::SpriteDefinition> sprites;
        std::vector<engine::PngImage> images;
        for (const char* name : {"std", "down", "off", "hl", "downhl", "hover", "thumb"}) {
            engine::SpriteCollection::SpriteDefinition d;
            d.m_name = name;
            d.m_borderLeft = d.m_borderRight = d.m_borderTop = d.m_borderBottom = 16;
            sprites.push_back(d);
            images.push_back(engine::PngImage::FromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 200)));
        }
        collection.Build(sprites, images);
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        camera = MakeCamera("Camera", engine::LayerMask::GetMask({"UI", "SystemUI", "PopUp"}));
    }

    // Sets up the catalogue with "en" and "ja" texts of the given keys and chooses English.
    void UseLanguages(const std::vector<std::pair<std::string, std::pair<std::u16string, std::u16string>>>& texts) {
        catalogue = runtime.FindGameObject("Interface")->AddComponent<LanguageCatalogue>();
        chunk = std::make_unique<ProcessedLanguageData>();
        chunk->SetIdentifierName("Widgets");
        std::vector<PreProcessedStringPtr> en, ja;
        for (const auto& [key, pair] : texts) {
            en.push_back(std::make_shared<PreProcessedString>(key, pair.first, 1, 0, 0));
            ja.push_back(std::make_shared<PreProcessedString>(key, pair.second, 1, 0, 0));
        }
        chunk->GetLanguageCreate("en").SetAllStrings(std::move(en));
        chunk->GetLanguageCreate("ja").SetAllStrings(std::move(ja));
        english.m_languageToken = "en";
        english.m_cultureInfoString = "en-GB";
        japanese.m_languageToken = "ja";
        japanese.m_cultureInfoString = "ja-JP";
        catalogue->SetLanguage("en", &english);
        catalogue->AddLanguageData(chunk.get());
    }
    void SwitchTo(bool toJapanese) {
        catalogue->SetLanguage(toJapanese ? "ja" : "en", toJapanese ? &japanese : &english);
    }

    // A child with a sliced face showing "std".
    engine::SlicedSprite* AddFace(engine::GameObject& owner, const std::string& name = "Face") {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, &owner);
        auto* face = o->AddComponent<engine::SlicedSprite>();
        face->SetSprite(&collection, "std");
        return face;
    }
    RecordingText* AddLabel(engine::GameObject& owner, const std::string& name = "Label") {
        return runtime.CreateGameObject(name, nullptr, &owner)->AddComponent<RecordingText>();
    }

    // A button of type T (a StandardButton or a TwoStateButton kind) at pixel (x, y), built while
    // inactive so that `configure` runs before it wakes; its interaction is on.
    template <class T, class Configure>
    T* MakeButton(const std::string& name, engine::Vector2 at, engine::Vector2 size, Configure configure,
                  int layer = -1, engine::GameObject* parent = nullptr, float z = 0.0f) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        o->SetActive(false);
        o->SetLayer(layer < 0 ? ui : layer);
        o->GetTransform().SetPosition({at.x, at.y, z});
        o->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
        T* button = o->AddComponent<T>();
        button->SetInteractionEnabled(true);
        configure(*button, *o);
        o->SetActive(true);
        engine::Physics::SyncTransforms();
        return button;
    }

    void Tap(engine::Vector2 at) {
        const int32_t finger = m_nextFinger++;
        script.TouchDown(finger, at).Wait(1).TouchUp(finger);
        Step(3);
    }
    int32_t NextFinger() { return m_nextFinger++; }

    std::vector<std::string> Sounds() {
        std::vector<std::string> names = audio.GetPostedEventNames();
        audio.ClearPostedEvents();
        return names;
    }

    engine::AudioLayer audio;
    engine::SpriteCollection collection;
    UIInteractionCamera* camera = nullptr;
    LanguageCatalogue* catalogue = nullptr;
    std::unique_ptr<ProcessedLanguageData> chunk;
    LanguageSelection::SupportedLanguage english, japanese;

private:
    int32_t m_nextFinger = 0;
};

}  // namespace interface_test
