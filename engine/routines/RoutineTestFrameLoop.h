// Test stand-in for the frame loop around a RoutineScheduler: frames of a fixed length with a
// time scale, a chosen number of fixed steps per frame, and hooks where the frame calls and the
// late calls would run. Used by the routine tests only.
#pragma once

#include "engine/routines/RoutineScheduler.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class RoutineTestFrameLoop {
public:
    // Where the loop is within a frame, so that routines under test can record when they ran.
    enum class Point { Outside, FixedStep, Update, AfterUpdate, Late, EndOfFrame };

    struct Mark {
        std::int64_t frame;
        Point point;
        bool operator==(const Mark&) const = default;
    };

    explicit RoutineTestFrameLoop(RoutineScheduler& scheduler, double frameSeconds = 1.0 / 60.0)
        : m_scheduler(scheduler), m_frameSeconds(frameSeconds) {}

    void SetTimeScale(double scale) { m_timeScale = scale; }
    void SetFixedStepsPerFrame(int steps) { m_fixedSteps = steps; }

    // One frame; update and late stand for the frame calls and the late calls of components.
    void Frame(const std::function<void()>& update = {}, const std::function<void()>& late = {}) {
        ++m_now.frameCount;
        m_now.scaledTime += m_frameSeconds * m_timeScale;
        m_now.realTime += m_frameSeconds;
        for (int i = 0; i < m_fixedSteps; ++i) {
            m_point = Point::FixedStep;
            m_scheduler.ResumeAfterFixedStep(m_now);
        }
        m_point = Point::Update;
        if (update) update();
        m_point = Point::AfterUpdate;
        m_scheduler.ResumeAfterUpdate(m_now);
        m_point = Point::Late;
        if (late) late();
        m_point = Point::EndOfFrame;
        m_scheduler.ResumeEndOfFrame(m_now);
        m_point = Point::Outside;
    }

    // Starts the routine from the frame calls of a new frame, the way a component would.
    RoutineId StartInFrame(std::uint64_t owner, Routine routine) {
        RoutineId id = 0;
        Frame([&] { id = m_scheduler.Start(owner, std::move(routine)); });
        return id;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Mark Here() const { return Mark{m_now.frameCount, m_point}; }
    std::int64_t FrameCount() const { return m_now.frameCount; }
    const RoutineTime& Now() const { return m_now; }

private:
    RoutineScheduler& m_scheduler;
    double m_frameSeconds;
    double m_timeScale = 1.0;
    int m_fixedSteps = 0;
    RoutineTime m_now{0.0, 0.0, 0};
    Point m_point = Point::Outside;
};

}  // namespace engine
