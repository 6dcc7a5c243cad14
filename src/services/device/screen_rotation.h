#pragma once

namespace orsk {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown };

/// How the game has asked the screen to be turned. A desktop window records this and stays as it is.
struct ScreenRotation {
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // Where turning the device may take it.
    bool allowLandscapeLeft = true;
    bool allowLandscapeRight = true;
    bool allowPortrait = false;
    bool allowPortraitUpsideDown = false;
};

} // namespace orsk
