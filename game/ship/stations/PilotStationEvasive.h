// The pilot station's evasive manoeuvre as it meets the flight controller: when it may start, what
// starting and stopping ask of the flight, and when a running manoeuvre must end. The station's
// timed skill calls these from its start condition and its start, finish and cancel events.
#pragma once

class IPlayerShipFlight;

class PilotStationEvasive {
public:
    explicit PilotStationEvasive(IPlayerShipFlight* flight) : m_flight(flight) {}

    // Only from normal flight with no hyperspace charge or jump under way.
    bool CanStartEvasive() const;
    // The skill's start: refused (false, nothing asked of the flight) unless CanStartEvasive.
    bool StartEvasive();
    // The skill's finish or cancel.
    void StopEvasive();
    // Checked each frame while the skill runs: no pilot, hacked, out of the evasive state, or a
    // hyperspace state begun.
    bool ShouldCancel(bool pilotSeated, bool disabledByHack) const;

    bool IsRunning() const { return m_running; }

private:
    IPlayerShipFlight* m_flight;
    bool m_running = false;
};

// The defence station's stealth against the flight controller, in the same way.
class DefenseStationStealth {
public:
    explicit DefenseStationStealth(IPlayerShipFlight* flight) : m_flight(flight) {}

    bool CanStartStealthMode() const;
    bool DoStealthMode();
    void CancelStealthMode();
    // No officer, hacked, or the flight controller has left the stealth state.
    bool ShouldCancel(bool officerSeated, bool disabledByHack) const;
    bool IsRunning() const { return m_running; }

private:
    IPlayerShipFlight* m_flight;
    bool m_running = false;
};
