/*
 * Runs the TV's news ticker: two text lines scroll left in turn while three screens show pictures
 * for a story. m_currentTextMesh is the line SetNext fills next, which in a running ticker is the
 * one ahead. When its end has passed m_minX, Update shows the pictures of the story on the other
 * line, then SetNext refills it behind that line and swaps the two. Refresh has to run first,
 * since it fills both lines. BuildText and SetImage each look the story's item up in the
 * catalogue.
 */
#include "game/campaign/news/TVStudioDisplayController.h"

#include <algorithm>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/news/TVStudioCatalogue.h"
#include "game/campaign/news/TVStudioCatalogueItem.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataRecords.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(TVStudioDisplayController);

void TVStudioDisplayController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textSetterA", m_textSetterA);
    engine::Field(v, "m_textSetterB", m_textSetterB);
    engine::Field(v, "m_screenRendererBack", m_screenRendererBack);
    engine::Field(v, "m_screenRendererMid", m_screenRendererMid);
    engine::Field(v, "m_screenRendererFront", m_screenRendererFront);
    engine::Field(v, "m_movementSpeed", m_movementSpeed);
    engine::Field(v, "m_maxX", m_maxX);
    engine::Field(v, "m_minX", m_minX);
    engine::Field(v, "m_padding", m_padding);
    engine::Field(v, "m_portraitMaxHeight", m_portraitMaxHeight);
    engine::Field(v, "m_shipPhotoMaxHeight", m_shipPhotoMaxHeight);
    engine::Field(v, "m_fullCrewPhotoMaxHeight", m_fullCrewPhotoMaxHeight);
    engine::Field(v, "m_championPhotoMaxHeight", m_championPhotoMaxHeight);
}

namespace {

void SetX(MultiFontTextMesh& line, float x) {
    engine::Transform& t = line.GetGameObject().GetTransform();
    engine::Vector3 p = t.GetLocalPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

float GetX(const MultiFontTextMesh& line) { return line.GetGameObject().GetTransform().GetLocalPosition().x; }

// Makes a name into text as it stands, whereas campaign_context::Text is given language keys.
ProcessedStringPtr Free(const std::string& text) { return ProcessedString::Make(engine::Utf16::FromUtf8(text)); }

}  // namespace

// Points into the current save and is asked for anew on each use, so a changed save or a grown
// list leaves no stale pointer. nullptr without a save.
std::vector<SerialisedTVItem>* TVStudioDisplayController::Stories() const {
    SaveData* save = campaign_context::CurrentSave();
    return save ? &save->GetTVItems() : nullptr;
}

size_t TVStudioDisplayController::GetStoryCount() const {
    const std::vector<SerialisedTVItem>* stories = Stories();
    return stories ? stories->size() : 0;
}

MultiFontTextMesh* TVStudioDisplayController::OtherLine() const {
    return m_currentTextMesh.Get() == m_textSetterA.Get() ? m_textSetterB.Get() : m_textSetterA.Get();
}

int32_t TVStudioDisplayController::GetStoryOnLine(const MultiFontTextMesh* line) const {
    // The null test keeps an empty argument from matching a setter that is not assigned.
    if (line && line == m_textSetterA.Get()) return m_storyOnA;
    if (line && line == m_textSetterB.Get()) return m_storyOnB;
    return -1;
}

engine::Texture* TVStudioDisplayController::GetMiddlePicture() const { return m_currentMiddleTexture; }

// Takes the line's x as the text's left end and adds the width its vertices span: at x 5 with
// vertices from 0 to 12 the edge is 17. A line without vertices ends at its own x.
float TVStudioDisplayController::RightEdge(const MultiFontTextMesh& line) const {
    const std::vector<engine::Vector3>& vertices = line.GetVertices();
    float width = 0.0f;
    if (!vertices.empty()) {
        auto [lo, hi] =
            std::minmax_element(vertices.begin(), vertices.end(),
                                [](const engine::Vector3& a, const engine::Vector3& b) { return a.x < b.x; });
        width = hi->x - lo->x;
    }
    return GetX(line) + width;
}

void TVStudioDisplayController::Start() {
    for (const auto* renderer : {&m_screenRendererBack, &m_screenRendererMid, &m_screenRendererFront})
        if (engine::Renderer* r = renderer->Get()) r->GetMaterial();  // each screen draws with its own copy
    Refresh();
}

void TVStudioDisplayController::OnDestroy() { ReleaseMiddle(); }

void TVStudioDisplayController::Refresh() {
    m_nextIndex = 0;
    m_currentTextMesh = m_textSetterA;
    m_storyOnA = m_storyOnB = -1;
    for (MultiFontTextMesh* line : {m_textSetterA.Get(), m_textSetterB.Get()})
        if (line) {
            // The old text goes first, so that it does not stay up if the save has no stories to
            // show.
            line->SetText(ProcessedString::Empty());
            line->CommitQueued();
        }
    SetNext(true);
    // The first line starts at m_minX instead of scrolling in. It has to be moved before the
    // second SetNext, which places the other line by its right edge: with the edge at 20 and a
    // padding of 2 that line starts at 22, unless m_maxX is further right.
    if (MultiFontTextMesh* a = m_textSetterA.Get()) SetX(*a, m_minX);
    SetNext(false);
}

// Returns nullptr for a story whose item is unknown, which SetNext takes as the sign to skip it. A
// missing champion, member or role does not stop a story: it becomes a placeholder or an empty
// name. The lambdas run only for formats that use them, so a role warning comes only from a story
// that shows a role.
ProcessedStringPtr TVStudioDisplayController::BuildText(SerialisedTVItem& story) {
    TVStudioCatalogue* catalogue = TVStudioCatalogue::Instance();
    const TVStudioCatalogueItem* item = catalogue ? catalogue->GetItem(story.m_catalogueItemIdentifier) : nullptr;
    if (!item) return nullptr;
    auto champion = [&]() -> ProcessedStringPtr {
        const CampaignData* campaign = campaign_context::CurrentCampaign();
        const ReravidChampionData* found =
            campaign && story.m_championIdentifier ? campaign->GetChampion(*story.m_championIdentifier) : nullptr;
        return campaign_context::Text(found ? found->GetName() : std::string("news_unknown_champion"));
    };
    CrewMemberData* member = story.m_crewMemberDataSubstitute.get();
    auto name = [&] { return Free(member ? member->GetFullName() : std::string()); };
    auto role = [&]() -> ProcessedStringPtr {
        const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
        const CrewMemberRoleData* primary = member ? member->GetRolePrimary() : nullptr;
        const CrewRoleTypeData* type = roles && primary ? roles->GetCrewRole(primary->GetRoleType()) : nullptr;
        if (type) return campaign_context::Text(type->GetNamedTextTitle());
        // A missing member and a member without a primary role are both reported under the empty
        // name, so they share a single warning.
        const std::string unknown = primary ? primary->GetRoleType() : std::string();
        if (m_reportedUnknownRoles.insert(unknown).second)
            DebugLogWrapper::LogWarning("[NEWS] Unknown crew role '" + unknown + "': a placeholder is shown", this);
        return campaign_context::Text("news_unknown_role");
    };
    auto ship = [&] { return Free(story.m_shipDataSubstitute.GetShipName()); };
    using F = TVStudioCatalogueItem::Formatting;
    std::vector<ProcessedStringPtr> subs;
    switch (item->GetFormatting()) {
        case F::None:
            break;
        case F::ChampionName:
            subs = {champion()};
            break;
        case F::CrewMemberName:
            subs = {name()};
            break;
        case F::CrewMemberNameRole:
            subs = {name(), role()};
            break;
        case F::CrewMemberNameRoleShipName:
            subs = {name(), role(), ship()};
            break;
        case F::ShipName:
            subs = {ship()};
            break;
        case F::CrewMemberShipName:
            subs = {name(), ship()};
            break;
        case F::ChampionNameShipName:
            subs = {champion(), ship()};
            break;
    }
    return campaign_context::Text(item->GetNamedText(), subs);
}

void TVStudioDisplayController::SetNext(bool forceImage) {
    std::vector<SerialisedTVItem>* stories = Stories();
    MultiFontTextMesh* line = m_currentTextMesh.Get();
    if (!stories || stories->empty() || !line) return;
    const auto count = static_cast<int32_t>(stories->size());
    // The list can have shrunk since the index was stored.
    if (m_nextIndex >= count) m_nextIndex = 0;
    // A story whose item this content lacks is skipped; with none known the ticker stays empty.
    ProcessedStringPtr text;
    for (int32_t tries = 0; tries < count && !text; ++tries) {
        text = BuildText((*stories)[static_cast<size_t>(m_nextIndex)]);
        // The loop leaves m_nextIndex on the story that was built, as the lines below rely on.
        // With three stories and the item of story 1 unknown, it goes from 1 to 2; the limit on
        // tries ends the search when none is known.
        if (!text) m_nextIndex = (m_nextIndex + 1) % count;
    }
    if (!text) return;
    MultiFontTextMesh* other = OtherLine();
    line->SetText(text);
    line->CommitQueued();
    const float behind = other ? RightEdge(*other) + m_padding : m_maxX;
    // Behind a short line this one still starts no further left than m_maxX: with m_maxX 10, a
    // right edge of -5 and a padding of 2, max(10, -3) gives 10.
    SetX(*line, std::max(m_maxX, behind));
    if (forceImage) SetImage((*stories)[static_cast<size_t>(m_nextIndex)]);
    (line == m_textSetterA.Get() ? m_storyOnA : m_storyOnB) = m_nextIndex;
    // Kept for Update, which shows this story's pictures once the line ahead has gone. With a
    // single story both lines carry index 0.
    m_currentIndex = m_nextIndex;
    m_otherIndex = m_nextIndex == 0 ? count - 1 : m_nextIndex - 1;
    m_nextIndex = (m_nextIndex + 1) % count;
    m_currentTextMesh = other;
}

void TVStudioDisplayController::Update() {
    std::vector<SerialisedTVItem>* stories = Stories();
    // Line A is filled first, so -1 means that Refresh found nothing to show; stories that come
    // later wait for another Refresh.
    if (!stories || stories->empty() || m_storyOnA < 0) return;
    const float step = m_movementSpeed * static_cast<float>(engine::Time::DeltaTime());
    // Both lines move by the same step, which keeps the gap between them.
    for (MultiFontTextMesh* line : {m_textSetterA.Get(), m_textSetterB.Get()})
        if (line) SetX(*line, GetX(*line) - step);
    MultiFontTextMesh* current = m_currentTextMesh.Get();
    if (current && RightEdge(*current) < m_minX) {
        // The pictures come before SetNext, which overwrites m_currentIndex; until then it names
        // the story on the line that follows.
        if (m_currentIndex < static_cast<int32_t>(stories->size()))
            SetImage((*stories)[static_cast<size_t>(m_currentIndex)]);
        SetNext(false);
    }
}

// Each Use in SetImage is matched by one StopUse here; clearing the pointer makes a second call do
// nothing.
void TVStudioDisplayController::ReleaseMiddle() {
    if (m_currentMiddlePhoto) m_currentMiddlePhoto->StopUse();
    m_currentMiddlePhoto.reset();
}

void TVStudioDisplayController::ShowMiddle(engine::Texture* texture, float maxHeight) {
    // Stored even without a middle screen, as GetMiddlePicture answers from it.
    m_currentMiddleTexture = texture;
    engine::Renderer* mid = m_screenRendererMid.Get();
    if (!mid) return;
    mid->SetEnabled(texture != nullptr);
    if (!texture) return;
    if (engine::Material* material = mid->GetMaterial()) material->SetMainTexture(texture);
    // The picture keeps its shape at a fixed height: 512 by 256 with a maxHeight of 2 is scaled to
    // 4 by 2. A height of 0 counts as 1 to avoid dividing by 0.
    const float height = static_cast<float>(std::max(texture->GetHeight(), 1));
    mid->GetGameObject().GetTransform().SetLocalScale(
        {static_cast<float>(texture->GetWidth()) / height * maxHeight, maxHeight, 1.0f});
}

void TVStudioDisplayController::SetImage(SerialisedTVItem& story) {
    TVStudioCatalogue* catalogue = TVStudioCatalogue::Instance();
    const TVStudioCatalogueItem* item = catalogue ? catalogue->GetItem(story.m_catalogueItemIdentifier) : nullptr;
    // An unknown item leaves the earlier pictures up.
    if (!item) return;
    const std::pair<engine::Renderer*, engine::Texture*> layers[] = {
        {m_screenRendererFront.Get(), item->GetImageTexture()},
        {m_screenRendererBack.Get(), item->GetImageTextureBackground()}};
    for (const auto& [renderer, texture] : layers) {
        if (!renderer) continue;
        renderer->SetEnabled(texture != nullptr);
        if (texture)
            if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(texture);
    }
    using M = TVStudioCatalogueItem::MiddleTextureFormat;
    // The earlier photo is given back before the switch, so each case starts with an empty
    // m_currentMiddlePhoto, and one that finds no photo passes nullptr and hides the middle
    // screen.
    ReleaseMiddle();
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    switch (item->GetTextureFormat()) {
        case M::None:
            ShowMiddle(nullptr, 0.0f);
            break;
        case M::Champion: {
            const CampaignData* campaign = campaign_context::CurrentCampaign();
            const ReravidChampionData* champion =
                campaign && story.m_championIdentifier ? campaign->GetChampion(*story.m_championIdentifier) : nullptr;
            ShowMiddle(champion ? champion->GetCharacterIconTV() : nullptr, m_championPhotoMaxHeight);
            break;
        }
        case M::CrewPortrait: {
            CrewMemberData* copy = story.m_crewMemberDataSubstitute.get();
            if (pool && copy && copy->GetPortraitPictureTexture()) {
                m_currentMiddlePhoto = pool->GetAssociatedTexture(copy->GetPortraitOwner());
                if (m_currentMiddlePhoto) m_currentMiddlePhoto->Use();
            }
            ShowMiddle(m_currentMiddlePhoto ? m_currentMiddlePhoto->GetTexture() : nullptr, m_portraitMaxHeight);
            break;
        }
        case M::ShipPortrait: {
            // The copy made when the story was written, so the photo shows the ship as it was then.
            if (pool) m_currentMiddlePhoto = story.m_shipDataSubstitute.GetPhoto();
            if (m_currentMiddlePhoto) m_currentMiddlePhoto->Use();
            ShowMiddle(m_currentMiddlePhoto ? m_currentMiddlePhoto->GetTexture() : nullptr, m_shipPhotoMaxHeight);
            break;
        }
        case M::ShipAndCrewPortrait:
            // This photo is taken from the story without a Use, so ReleaseMiddle has nothing to
            // give back for it.
            ShowMiddle(story.GetShipAndCrewPhoto(), m_fullCrewPhotoMaxHeight);
            break;
    }
}
