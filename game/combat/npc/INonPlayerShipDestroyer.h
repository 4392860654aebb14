// What takes a destroyed ship apart (debris, dividers); the debris side implements it.
#pragma once

class INonPlayerShipDestroyer {
public:
    virtual ~INonPlayerShipDestroyer() = default;
    virtual void DoDestroy() = 0;
};
