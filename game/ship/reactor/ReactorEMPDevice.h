// What the reactor's EMP skill asks of the ship's EMP device, so the reactor does not name it.
// Without a device the skill fires nothing.
#pragma once

class ReactorEMPDevice {
public:
    virtual ~ReactorEMPDevice() = default;
    virtual void ActivateEMP() = 0;
    virtual void CancelEMP() = 0;
    // False once the device's countdown has fired.
    virtual bool CanCancelEMP() const = 0;
};
