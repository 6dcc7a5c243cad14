#pragma once

#include "engine/scene/routine.h"

#include <vector>

namespace orsk {

/// Resumes the routines, in the order in which they were started. Internal to the engine.
class Scheduler {
public:
    /// Fills `handle`, then runs the routine to its first wait.
    void Start(Component& owner, Routine routine, RoutineHandle& handle, bool runsWhileHidden);
    void ResumeAfterUpdate();
    /// Also frees the routines that are over, which is safe here because none is executing.
    void ResumeAtEndOfFrame();
    void Clear();

    int Count() const { return static_cast<int>(routines.size()); }

private:
    std::vector<Routine::Frame> routines;
};

} // namespace orsk
