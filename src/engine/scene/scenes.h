#pragma once

#include "engine/base/event.h"

#include <functional>
#include <string>
#include <string_view>

namespace orsk {

/// The list of scenes and the one that is loaded. A scene is a function that makes its objects.
class Scenes {
public:
    /// A scene's index is its place in the order of these calls.
    static void Add(std::string name, std::function<void()> build);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();

    /// The caller runs on, and the scene changes at the start of the next frame. An unknown name logs an error.
    static bool Load(std::string_view name);
    static bool IsLoadPending();

    /// While a scene is torn down, still its own name; while one is built, already the new one.
    static const std::string& ActiveName();
    /// -1 before the first load.
    static int ActiveIndex();

    /// Raised with the name, after every created and enabled hook of the scene and before any start.
    static inline StaticEvent<std::string> OnLoaded;

private:
    friend class Engine;
    static void FinishPendingLoad();
};

} // namespace orsk
