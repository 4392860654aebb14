/*
 * Builds the whole credits roll once in Start, then watches the height of its last line. Populate
 * filters chunks and items by build flags, instantiates a template for each remaining item and
 * remembers the newest line in m_finalTransform. Update and IsDone compare that line's world
 * height with two separate thresholds, one for stopping the music and one for the end of the roll.
 * Moving the lines is not done here.
 */
#include "game/frontend/credits/CreditsPopulator.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frontend/credits/CreditsEntryItem.h"
#include "game/interface/layout/LayoutGrid.h"

VX_REGISTER_COMPONENT(CreditsPopulator);

void CreditsPopulator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allCredits", m_allCredits);
    engine::Field(v, "m_logoTemplate", m_logoTemplate);
    engine::Field(v, "m_entryTemplate", m_entryTemplate);
    engine::Field(v, "m_headerTemplate", m_headerTemplate);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_yPosFaderEnable", m_yPosFaderEnable);
}

// Every listed flag must be present: {"A", "B"} fails in a build that has only A. An empty list
// passes even without a VersionInfo, while a non-empty one then fails, so restricted credits stay
// hidden when the build is unknown.
bool CreditsPopulator::FlagsPresent(const std::vector<std::string>& flags) {
    if (flags.empty()) return true;
    VersionInfo* version = VersionInfo::Instance();
    if (version == nullptr) return false;
    return std::all_of(flags.begin(), flags.end(),
                       [&](const std::string& flag) { return version->ContainsFlag(flag); });
}

// The item's own template wins over its type. Entry, like any value outside the enum, ends at the
// entry template; the result may be null, which Populate checks.
engine::Template* CreditsPopulator::TemplateFor(const CreditsItem& item) const {
    if (item.m_overrideTemplate != nullptr) return item.m_overrideTemplate;
    switch (item.m_itemType) {
        case CreditItemType::Logo:
            return m_logoTemplate;
        case CreditItemType::Header:
            return m_headerTemplate;
        case CreditItemType::Entry:
            break;
    }
    return m_entryTemplate;
}

// The group is looked up once and the result kept, so a missing group is logged a single time and
// Update never asks about it.
void CreditsPopulator::Start() {
    Populate();
    engine::AudioLayer* audio = engine::AudioLayer::Current();
    m_musicGroupFound = audio != nullptr && audio->HasGroup(c_musicGroup);
    if (!m_musicGroupFound) DebugLogWrapper::LogError(c_missingMusicGroup, this);
}

void CreditsPopulator::Populate() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    LayoutGrid* grid = m_layoutGrid.Get();
    // Lines go under the grid's object when there is one, otherwise under this object, where
    // nothing here arranges them.
    engine::GameObject* parent = grid ? &grid->GetGameObject() : &GetGameObject();
    for (const CreditsChunk* chunk : m_allCredits) {
        // A chunk that fails its flags drops all its items, whatever flags they carry themselves.
        if (chunk == nullptr || !FlagsPresent(chunk->m_onlyWithBuildFlags)) continue;
        for (const CreditsItem& item : chunk->m_allCredits) {
            if (!FlagsPresent(item.m_onlyWithBuildFlags)) continue;
            engine::Template* from = TemplateFor(item);
            // Only this item is lost; the loop goes on with the next one.
            if (from == nullptr || content == nullptr) {
                DebugLogWrapper::LogError("[CREDITS] No line template for the credits item \"" + item.m_title + "\"",
                                          this);
                continue;
            }
            engine::GameObject* line = content->Instantiate(*from, parent, GetGameObject().GetScene());
            if (line == nullptr) continue;
            // SetUp runs before the grid is arranged below, so each line already has its text and
            // icon size by then. A template without a CreditsEntryItem is still added as a line.
            if (auto* entry = line->GetComponent<CreditsEntryItem>()) entry->SetUp(item);
            m_lines.emplace_back(line);
            // Overwritten for each line, so after the loops it refers to the last one created, in
            // chunk and item order.
            m_finalTransform = engine::Handle<engine::GameObject>(line);
        }
    }
    if (grid != nullptr) grid->RepositionChildren();
}

// False when no line was created or the last one has been destroyed, so an empty roll never
// reports that it is done.
bool CreditsPopulator::IsDone() const {
    const engine::GameObject* last = m_finalTransform.Get();
    return last != nullptr && last->GetTransform().GetPosition().y > c_doneHeight;
}

// Once the last line rises above m_yPosFaderEnable, STOP_MUSIC is posted and m_faderIsStarted ends
// all further work here. The early return also keeps the second track from starting in that frame.
void CreditsPopulator::Update() {
    if (m_faderIsStarted) return;
    const engine::GameObject* last = m_finalTransform.Get();
    if (last != nullptr && last->GetTransform().GetPosition().y > m_yPosFaderEnable) {
        engine::Audio::PostEvent("STOP_MUSIC");
        m_faderIsStarted = true;
        return;
    }
    // The second track is requested once, the first time the music group is found silent; the flag
    // prevents a repeat when that track ends too.
    if (m_musicGroupFound && !m_startedMusic02) {
        engine::AudioLayer* audio = engine::AudioLayer::Current();
        if (audio != nullptr && !audio->IsGroupPlaying(c_musicGroup)) {
            engine::Audio::PostEvent("MUSIC_CREDITS_02");
            m_startedMusic02 = true;
        }
    }
}
