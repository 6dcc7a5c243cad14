#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"

#include <string>

namespace orsk {

/// What the game knows of the device that it runs on, and asks of it. The platform reads and fills this in.
struct Application {
    static constexpr int QualityLevels = 4;
    /// Such as "1.0.0".
    static const char* Version();

    /// The folder that holds the player's files.
    std::string dataDir;
    /// Gates every developer key, flag and command.
    bool developer = false;
    /// The window in pixels, y up.
    Vec2 screenSize{1920, 1080};
    /// How far notches and rounded corners reach in from the sides (x) and from top and bottom (y), in pixels.
    Vec2 safeInset;

    int targetFrameRate = 60;
    bool verticalSync = false;
    /// From 0, the cheapest, up.
    int qualityLevel = QualityLevels - 1;
    bool quitRequested = false;

    /// True when the window is minimised, false when it is back.
    Event<bool> OnPause;
    /// True when the window gains the keyboard, false when it loses it.
    Event<bool> OnFocus;
    /// Raised once, while every object is still alive.
    Event<> OnQuit;
};

inline Application& App() { return PerRun<Application>(); }

} // namespace orsk
