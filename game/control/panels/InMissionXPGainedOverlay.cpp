/*
 * Shows a floating experience amount that follows a point on its parent and goes back to the pool
 * when its time is up. Setup computes the credited amount, fetches the text and places the label;
 * each update then moves it and counts its age. Finished texts sit in a small cache shared through
 * the runtime services, which PrepareText can fill before a label is needed. Labels note their
 * text names on waking, and only those names are prepared.
 */
#include "game/control/panels/InMissionXPGainedOverlay.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/control/services/MissionExperienceServices.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(InMissionXPGainedOverlay);

namespace {

// The label texts lately shown, shared by every label of the runtime: the labels of a fight mostly
// show the same few amounts, so each pooled label need not build its own copy the first time.
class KeptLabelTexts {
public:
    // Returns a reference into the cache, so use or copy it before further calls overwrite that
    // slot.
    const ProcessedStringPtr& Text(const PreProcessedStringPtr& named, int amount) {
        // The source is compared by pointer, not by content. An entry without text is a slot not
        // yet filled.
        for (const Entry& entry : m_entries)
            if (entry.text && entry.amount == amount && entry.source == named) return entry.text;
        Entry& entry = m_entries[m_next];
        // Slots are overwritten in turn, oldest first: with four in use, a fifth new text replaces
        // the first. A hit does not renew an entry's place.
        m_next = (m_next + 1) % m_entries.size();
        entry.text = Build(named, amount);
        entry.amount = amount;
        entry.source = named;  // held, so a language's text made anew at the same address is not taken for it
        return entry.text;
    }

    // The text names the runtime's labels show, noted as they wake: what a text is made ahead for.
    void NoteName(const std::string& name) {
        if (std::find(m_names.begin(), m_names.end(), name) == m_names.end()) m_names.push_back(name);
    }
    const std::vector<std::string>& Names() const { return m_names; }

    static ProcessedStringPtr Build(const PreProcessedStringPtr& named, int amount) {
        const std::string digits = std::to_string(amount);
        // The digits are plain ASCII, so widening them one by one gives valid UTF-16.
        return named->GetProcessed({ProcessedString::Make(std::u16string(digits.begin(), digits.end()))});
    }

private:
    struct Entry {
        PreProcessedStringPtr source;
        int amount = 0;
        ProcessedStringPtr text;
    };
    std::array<Entry, 4> m_entries;
    size_t m_next = 0;
    std::vector<std::string> m_names;
};

// Rounded as the experience itself is credited: to the nearest, ties to even.
int CreditedAmount(int xpAmt) {
    // With a multiplier of 1.5, 5 becomes 7.5 and shows 8; with 0.5 it becomes 2.5 and shows 2.
    const float credited = static_cast<float>(xpAmt) * MissionExperienceServices::Get().GetCurrentXPMultiplier();
    return engine::Mathf::RoundToIntHalfEven(credited);
}

PreProcessedStringPtr NamedText(const std::string& name) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue ? catalogue->GetNamedText(name) : PreProcessedString::Missing();
}

}  // namespace

void InMissionXPGainedOverlay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_namedText", m_namedText);
    engine::Field(v, "m_destroyDelay", m_destroyDelay);
}

// A pooled label is used again and again, so everything left from its last showing is reset here,
// the age included.
void InMissionXPGainedOverlay::Setup(int xpAmt, const engine::Vector3& shipLocalPosition, engine::Transform* parent) {
    m_shownAmount = CreditedAmount(xpAmt);
    m_timeAlive = 0.0f;
    m_localPosition = shipLocalPosition;
    m_parent = parent;
    if (TextSetter* text = m_text.Get()) {
        const PreProcessedStringPtr named = NamedText(m_namedText);
        engine::RuntimeServices* services = engine::RuntimeServices::Current();
        text->SetText(services ? services->Get<KeptLabelTexts>().Text(named, m_shownAmount)
                               : KeptLabelTexts::Build(named, m_shownAmount));
    }
    // Places the label at once, so it does not appear at its previous spot until the next update.
    Track();
}

void InMissionXPGainedOverlay::Awake() {
    if (engine::RuntimeServices* services = engine::RuntimeServices::Current())
        services->Get<KeptLabelTexts>().NoteName(m_namedText);
}

void InMissionXPGainedOverlay::PrepareText(int xpAmt) {
    engine::RuntimeServices* services = engine::RuntimeServices::Current();
    if (!services) return;
    KeptLabelTexts& texts = services->Get<KeptLabelTexts>();
    // Goes through the same multiplier and rounding as Setup; otherwise the prepared entry would
    // not match the amount looked up later.
    const int amount = CreditedAmount(xpAmt);
    for (const std::string& name : texts.Names()) texts.Text(NamedText(name), amount);
}

void InMissionXPGainedOverlay::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void InMissionXPGainedOverlay::Tick(float deltaTime) {
    Track();
    m_timeAlive += deltaTime;
    // The label stays while its age equals the delay and leaves on the first tick beyond it.
    if (m_timeAlive <= m_destroyDelay) return;
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&GetGameObject());
    else
        GetGameObject().SetActive(false);
}

// The stored point is local to the parent and converted anew each time, so the label keeps up with
// a moving parent. With no parent it is used directly as the position.
void InMissionXPGainedOverlay::Track() {
    engine::Transform& own = GetGameObject().GetTransform();
    if (const engine::Transform* parent = m_parent.Get())
        own.SetPosition(parent->TransformPoint(m_localPosition));
    else
        own.SetPosition(m_localPosition);
}
