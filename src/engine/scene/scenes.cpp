/*
 * Keeps the list of scenes and switches between them. Load only notes the wanted index, and a
 * later call replaces an earlier one; FinishPendingLoad does the work, tearing down the old scene
 * before it builds the new one.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/world.h"

namespace orsk {
namespace {

struct Scene {
    std::string name;
    std::function<void()> build;
};

struct SceneList {
    std::vector<Scene> scenes;
    std::string activeName;
    int active = -1;
    int pending = -1;

    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(scenes, name, &Scene::name);
        return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
    }
};

Static<SceneList> list;

} // namespace

void Scenes::Add(std::string name, std::function<void()> build) {
    if (Exists(name)) {
        Log::Error("[Scenes] There are two scenes named '{0}'.", name);
        return;
    }
    list->scenes.push_back({std::move(name), std::move(build)});
}

bool Scenes::Exists(std::string_view name) { return list->IndexOf(name) >= 0; }

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    names.reserve(list->scenes.size());
    for (const Scene& scene : list->scenes) {
        names.push_back(scene.name);
    }
    return names;
}

bool Scenes::Load(std::string_view name) {
    if (!Exists(name)) {
        Log::Error("[Scenes] There is no scene named '{0}'.", name);
        return false;
    }
    list->pending = list->IndexOf(name);
    return true;
}

bool Scenes::IsLoadPending() { return list->pending >= 0; }

const std::string& Scenes::ActiveName() { return list->activeName; }

int Scenes::ActiveIndex() { return list->active; }

void Scenes::FinishPendingLoad() {
    if (!IsLoadPending()) {
        return;
    }
    // Cleared first, so that a Load called during teardown, building or OnLoaded stays pending for
    // the next round.
    const int index = std::exchange(list->pending, -1);
    PerRun<World>().Unload(false);

    // A copy, because the build function may add scenes and so move the list's storage.
    const Scene scene = list->scenes[index];
    list->active = index;
    list->activeName = scene.name;
    {
        // The inner scope ends the wiring, and so runs the held-back hooks, before OnLoaded is
        // raised.
        const Wiring wiring;
        scene.build();
    }
    OnLoaded(scene.name);
}

} // namespace orsk
