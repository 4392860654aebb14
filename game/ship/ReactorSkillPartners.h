// What the reactor's own skills (boost, overdrive, EMP) ask of the station they are worked from
// and of the ship's EMP device, so the reactor names neither. The engineer station answers the
// first; the EMP device the second. Without them the boost runs at the base level, no recharge
// line is spoken and the EMP skill fires nothing.
#pragma once

class CrewSkillAbilityBool;

class ReactorEngineerStation {
public:
    static constexpr int c_baseBoostLevel = 2;

    virtual ~ReactorEngineerStation() = default;
    // The boost level the seated engineer may use.
    virtual int GetCurrentBoostLevel() const = 0;
    // The seated engineer says that a skill is ready again.
    virtual void DoRechargeSpeech(const CrewSkillAbilityBool* ability) {}
};

class ReactorEMPDevice {
public:
    virtual ~ReactorEMPDevice() = default;
    virtual void ActivateEMP() = 0;
    virtual void CancelEMP() = 0;
    // False once the device's countdown has fired.
    virtual bool CanCancelEMP() const = 0;
};
