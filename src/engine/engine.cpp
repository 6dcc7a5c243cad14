/*
 * Sets up a run, plays its frames and tears it down. Systems enter a per-phase list as they are
 * constructed, and `Engine::Step` goes through the phases in a fixed order around the world's
 * updates and the scheduler's two resume points.
 */
#include "engine/engine.h"

#include "engine/application.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace orsk {
namespace {

Static<std::array<std::vector<Ref<System>>, EnumNames<Phase>().size()>> systems;
Static<bool> running;

void StepSystems(Phase phase) {
    PerRun<World>().RunStarts();
    const std::vector<Ref<System>>& members = (*systems)[static_cast<int>(phase)];
    for (std::size_t i = 0; i < members.size(); ++i) { // a step may make a system
        // An entry stays in the list after its system is gone, and its reference then reads as
        // null.
        if (members[i]) {
            members[i]->Step();
        }
    }
}

} // namespace

System::System(Phase phase) { (*systems)[static_cast<int>(phase)].emplace_back(this); }

Engine::Engine(std::uint64_t seed) {
    if (std::exchange(*running, true)) {
        Fatal("Only one engine can run at a time.");
    }
    Random() = RandomStream(seed);
    // The complement gives the second stream a different start, while one seed still fixes both.
    CosmeticRandom() = RandomStream(~seed);
}

Engine::~Engine() {
    // The notice comes first, while the world is still loaded.
    App().OnQuit();
    PerRun<World>().Unload(true);
    PerRun<Scheduler>().Clear();
    EndRun();
    Time::state = Time::AtLaunch;
}

void Engine::Step(float realSeconds) {
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();

    // A stall of 0.25 s counts as 0.1 s, and a negative time as 0.
    Time::Advance(Clamp(realSeconds, 0, LongestStep));
    Scenes::FinishPendingLoad();
    for (const Phase phase : {Phase::Input, Phase::Services, Phase::Interface, Phase::Physics}) {
        StepSystems(phase);
    }

    world.RunStarts();
    world.RunUpdates();
    scheduler.ResumeAfterUpdate();
    for (const Phase phase : {Phase::Navigation, Phase::Tweens, Phase::Animation}) {
        StepSystems(phase);
    }

    world.RunStarts();
    world.RunLateUpdates();
    StepSystems(Phase::Effects);
    world.Bury();
    StepSystems(Phase::Layout);
    scheduler.ResumeAtEndOfFrame();
    world.Bury();
    StepSystems(Phase::Present);
}

} // namespace orsk
