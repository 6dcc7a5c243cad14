#pragma once

#include "engine/scene/component.h"

namespace orsk {

/// A pop-up that may be due when the main menu opens. A step is a component that implements this.
class IMetaFlowStep {
public:
    virtual ~IMetaFlowStep() = default;

    /// For the log.
    virtual std::string_view Name() const = 0;
    /// The lower goes first.
    virtual int Order() const = 0;
    /// Asked just before its turn, so it sees what the earlier steps did.
    virtual bool CanRun() = 0;
    /// Ends when the player is done with the pop-up.
    virtual Routine RunStep() = 0;
};

/// Shows the pop-ups that are due, one after another, once the player is on the home screen.
class MetaPopupFlowController final : public Component {
public:
    std::vector<Ref<IMetaFlowStep>> stepBehaviours;

    /// Does nothing during a run, or before the tutorial is finished.
    void StartFlow();
    bool IsRunning() const { return bool(flow); }

private:
    Routine Flow();

    RoutineHandle flow;
};

} // namespace orsk
