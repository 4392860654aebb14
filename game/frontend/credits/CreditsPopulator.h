// The credits roll: builds one line per credits item of the build's chunks under the layout grid,
// watches the credits music to start its second track, stops the music once the roll's end has
// risen past the fader height and is done once the end is far off the top.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/credits/CreditsChunk.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class LayoutGrid;

class CreditsPopulator : public engine::Component {
public:
    using CreditsItem = ::CreditsItem;
    using CreditItemType = ::CreditItemType;

    static constexpr const char* c_musicGroup = "MainMixer/MusicMixer/Soundtrack/Credits/CreditsMusic";
    static constexpr const char* c_missingMusicGroup = "Couldn't find audio group to monitor...";
    // The last line's world height past which the roll is over.
    static constexpr float c_doneHeight = 1500.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // A chunk or item shows only when the build carries every one of its flags.
    static bool FlagsPresent(const std::vector<std::string>& flags);
    bool IsDone() const;
    const std::vector<engine::Handle<engine::GameObject>>& GetLines() const { return m_lines; }

    std::vector<CreditsChunk*> m_allCredits;
    engine::Template* m_logoTemplate = nullptr;
    engine::Template* m_entryTemplate = nullptr;
    engine::Template* m_headerTemplate = nullptr;
    engine::Handle<LayoutGrid> m_layoutGrid;
    float m_yPosFaderEnable = 900.0f;

private:
    void Populate();
    engine::Template* TemplateFor(const CreditsItem& item) const;

    std::vector<engine::Handle<engine::GameObject>> m_lines;
    engine::Handle<engine::GameObject> m_finalTransform;
    bool m_faderIsStarted = false;
    bool m_startedMusic02 = false;
    bool m_musicGroupFound = false;
};
