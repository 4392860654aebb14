// Anything the crew can hack: it is hacked once every code of its source is submitted (or at once
// by an automatic hack), raises events its own behaviour listens to, and can un-hack itself after a
// while with a countdown on the alert strip.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/stations/StationCrewServices.h"

class HackableObject : public engine::Component {
public:
    using HackCode = HackLanguage::HackCode;

    HackableObject();

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void Update() override;
    void Tick(float dt);

    bool SubmitHackCode(const HackCode& hc);
    void AutoHack();
    void InitiateHacking() { OnObjectHackInitiated.Invoke(); }
    void ResetHack();

    bool ShouldDisplayIncomingCodes() const;
    bool ShouldDisplaySavedCodes() const;
    bool IsHacked() const { return m_isHacked; }
    bool UseHackSuccessfulSpeech() const { return m_useHackSuccessfulSpeech; }
    const std::string& GetHackSuccessfulSpeech() const { return m_hackSuccessfulComputerSpeech; }
    const std::string& GetItemName() const { return m_itemName; }
    // The item name's text in the current language.
    std::string GetHackableName() const;
    HackCodeSource* GetHackCodeSource() const { return m_hackSource.Get(); }
    const HackLanguage* GetHackLanguage() const { return m_hackLanguage; }
    bool GetIsHackable() const { return m_currentlyHackable; }
    void SetHackable(bool hackable) { m_currentlyHackable = hackable; }
    bool GetTagShouldShowIsHackable() const { return m_tagShouldShowHackable; }
    void SetTagShouldShowIsHackable(bool show) { m_tagShouldShowHackable = show; }
    const StationAlert& GetHackedAlert() const { return m_isHackedAlert; }

    HackLanguage* m_hackLanguage = nullptr;
    engine::Handle<HackCodeSource> m_hackSource;
    std::string m_itemName;
    bool m_useHackSuccessfulSpeech = true;
    std::string m_hackSuccessfulComputerSpeech;
    bool m_autoUnhack = false;
    float m_autoUnhackTimer = 45.0f;
    bool m_showHackLengthCountdown = false;
    std::string m_hackLengthCountdownNamedText;
    bool m_isHacked = false;
    engine::Event<> OnObjectHackInitiated;
    engine::Event<> OnObjectHacked;
    engine::Event<> OnObjectUnhacked;
    float m_hackedForTimer = 0.0f;
    StationAlert m_isHackedAlert;
    bool m_currentlyHackable = true;
    bool m_tagShouldShowHackable = false;

private:
    void ShowAlert(bool show);
    bool m_alertShowing = false;
};
