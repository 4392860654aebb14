/*
 * Turns a request into what one display shows, and undoes it again. SetUp shows the request at
 * once or, on a display already in use with re-show animations, parks it until Update has counted
 * down the pause. Show does the work that belongs to the start of a line (voice, arrows, speaker
 * mark, continue button), while Refresh copies text, title and picture from the request every
 * frame, so a change to a live request appears by itself. Remove takes the arrows and the mark
 * away and returns the display to its pool once it is hidden.
 */
#include "game/control/topbar/TopBarInfoDisplayer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/crew/speech/Jabberer.h"
#include "game/frame/activation/ActivationExtensions.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(TopBarInfoDisplayer);

namespace {
// An unset handle is skipped, so a template may leave out a part it does not use.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void TopBarInfoDisplayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textMesh", m_textMesh);
    engine::Field(v, "m_titleText", m_titleText);
    engine::Field(v, "m_quadRenderer", m_quadRenderer);
    engine::Field(v, "m_showIcons", m_showIcons);
    engine::Field(v, "m_seeMoreButtonHierachy", m_seeMoreButtonHierachy);
    engine::Field(v, "m_seeMoreButton", m_seeMoreButton);
    engine::Field(v, "m_doReshowAnims", m_doReshowAnims);
    engine::Field(v, "m_reshowAnimTime", m_reshowAnimTime);
    engine::Field(v, "m_reshowHierarchy", m_reshowHierarchy);
    engine::Field(v, "m_continueButtonHierarchy", m_continueButtonHierarchy);
    engine::Field(v, "m_continueButton", m_continueButton);
}

// Everything a display needs to show its first line is made here, as its pool fills, not on the
// frame the line shows: the button links, and the portrait quad's own material that a texture
// line draws with.
void TopBarInfoDisplayer::Awake() {
    if (UISelectable* b = m_seeMoreButton.Get()) b->OnClick.Subscribe(this, &TopBarInfoDisplayer::ClickSeeMore);
    if (UISelectable* b = m_continueButton.Get()) b->OnClick.Subscribe(this, &TopBarInfoDisplayer::Continue);
    if (engine::Renderer* quad = m_quadRenderer.Get()) quad->GetMaterial();
}

// The links made in Awake carry this display's address, so they must go before it does, or a later
// click would call a dead object.
void TopBarInfoDisplayer::OnDestroy() {
    if (UISelectable* b = m_seeMoreButton.Get()) b->OnClick.Unsubscribe(this, &TopBarInfoDisplayer::ClickSeeMore);
    if (UISelectable* b = m_continueButton.Get()) b->OnClick.Unsubscribe(this, &TopBarInfoDisplayer::Continue);
}

void TopBarInfoDisplayer::SetContinueVisible(bool visible) { SetActive(m_continueButtonHierarchy, visible); }

// Reads the hints the request holds now, so they must stay as they were when Show raised them, or
// an arrow would be left standing.
void TopBarInfoDisplayer::DropHints(const TopBarRequest& request) {
    if (TopBarHintArrows* arrows = TopBarHintArrows::Find())
        for (const TopBarPointerHint& hint : request.GetPointerHints()) arrows->RemovePointer(hint);
}

void TopBarInfoDisplayer::SetUp(const TopBarRequestPtr& request, engine::GameObject*, engine::GameObject*) {
    if (!request) return;
    // Hidden before anything else, so that no press can reach the old line during the pause. Show
    // brings the button back if the new line wants it.
    SetContinueVisible(false);
    const bool reuse = m_requestToShow != nullptr;
    if (reuse) DropHints(*m_requestToShow);
    // A line still waiting out an earlier re-show pause never shows now.
    m_pendingReshow.reset();
    // A press kept from an earlier showing would make the queue stop showing this line at its next
    // update.
    request->m_buttonPressed = false;
    if (!m_doReshowAnims) {
        Show(request);
        return;
    }
    engine::GameObject* hierarchy = m_reshowHierarchy.Get();
    if (reuse) {
        if (hierarchy) Common::ActivationExtensions::CustomActivate(*hierarchy, false);
        // The old request stays in m_requestToShow until the pause ends; only its arrows are gone
        // by now.
        m_pendingReshow = request;
        m_reshowRemaining = m_reshowAnimTime;
        return;
    }
    // Filled while hidden and then activated, so the display does not open on an earlier line's
    // text.
    if (hierarchy) hierarchy->SetActive(false);
    Show(request);
    if (hierarchy) Common::ActivationExtensions::CustomActivate(*hierarchy, true);
}

void TopBarInfoDisplayer::Show(const TopBarRequestPtr& request) {
    // Set before the rest, because Refresh at the end reads it.
    m_requestToShow = request;
    if (!request->m_jabberAudio.empty())
        if (Jabberer* voice = Jabberer::Instance())
            voice->StartJabber(request->m_jabberAudio, request->m_jabberIntro, request->m_jabberEnd, this,
                               request->m_speechSetting);
    if (TopBarHintArrows* arrows = TopBarHintArrows::Find())
        for (const TopBarPointerHint& hint : request->GetPointerHints()) arrows->RegisterPointer(hint);
    if (TopBarSpeaker* speaker = request->GetSpeaker()) speaker->SetSpeechStart();
    // Set here and not in Refresh, which runs every frame and would bring the button back right
    // after Continue hid it.
    SetContinueVisible(request->m_isWaitForButton);
    Refresh();
}

void TopBarInfoDisplayer::Update() {
    if (m_pendingReshow) {
        // With the default 0.25 s and frames of 0.1 s the rest goes 0.15, 0.05, -0.05, so the line
        // shows on the third frame.
        m_reshowRemaining -= static_cast<float>(engine::Time::DeltaTime());
        if (m_reshowRemaining <= 0.0f) {
            TopBarRequestPtr request = std::move(m_pendingReshow);
            m_pendingReshow.reset();
            Show(request);
            if (engine::GameObject* hierarchy = m_reshowHierarchy.Get())
                Common::ActivationExtensions::CustomActivate(*hierarchy, true);
        }
    }
    Refresh();
}

void TopBarInfoDisplayer::Refresh() {
    const TopBarRequest* request = m_requestToShow.get();
    if (!request) return;
    engine::Renderer* quad = m_quadRenderer.Get();
    if (request->m_isTexture) {
        if (quad) {
            quad->GetGameObject().SetActive(true);
            // The texture goes onto this quad's own material, so displays made from the same
            // template do not change each other's portrait.
            if (engine::Material* material = quad->GetMaterial()) material->SetMainTexture(request->m_hintTexture);
        }
    } else {
        if (quad) quad->GetGameObject().SetActive(false);
        for (const auto& handle : m_showIcons) {
            engine::Sprite* icon = handle.Get();
            if (!icon) continue;
            const bool show = !request->m_interactionIcon.empty();
            icon->GetGameObject().SetActive(show);
            if (show) icon->SetSprite(request->m_interactionIcon);
        }
    }
    if (TextSetter* title = m_titleText.Get()) {
        title->GetGameObject().SetActive(request->m_titleName != nullptr);
        if (request->m_titleName) title->SetText(request->m_titleName);
    }
    SetActive(m_seeMoreButtonHierachy, !request->m_seeMoreChapter.empty());
    if (TextSetter* text = m_textMesh.Get()) text->SetText(request->GetText());
}

// Only marks the request. The display stays up until the queue's next update finds the mark and
// takes the line down.
void TopBarInfoDisplayer::Continue() {
    if (!m_requestToShow) return;
    m_requestToShow->m_buttonPressed = true;
    SetContinueVisible(false);
}

// No see-more screen exists in a mission; the chapter name is all the button knows.
void TopBarInfoDisplayer::ClickSeeMore() {}

void TopBarInfoDisplayer::Remove() {
    m_pendingReshow.reset();
    if (m_requestToShow) {
        DropHints(*m_requestToShow);
        if (TopBarSpeaker* speaker = m_requestToShow->GetSpeaker()) speaker->SetSpeechFinish();
    }
    SetContinueVisible(false);
    // The hiding may end some time later, when the display may already be destroyed, so the
    // callback holds a handle and not a bare pointer.
    engine::Handle<TopBarInfoDisplayer> self(this);
    Common::ActivationExtensions::CustomActivate(GetGameObject(), false, std::nullopt, [self] {
        TopBarInfoDisplayer* display = self.Get();
        if (!display) return;
        // Kept until now so the text stays filled while the display hides. It must be empty before
        // the pool gets the display back, because SetUp takes a held request to mean a display in
        // use and would start its next line with a pause.
        display->m_requestToShow.reset();
        if (PoolManager* pools = PoolManager::Instance()) pools->ReturnToPool(&display->GetGameObject());
    });
}
