#pragma once

#include "engine/ui/widget.h"

namespace orsk {

/// Slides the tiles of the picture on its object. Offsets are in tiles, right and up. Game time.
class UIScrollingImageController final : public Component {
public:
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = -0.5f;
    bool isScrolling = true;

    void SetScrolling(bool on) { isScrolling = on; }
    void SetScrollSpeed(float speedX, float speedY) { scrollSpeedX = speedX, scrollSpeedY = speedY; }
    void SetOffset(float offsetX, float offsetY) const;
    void ResetOffset() const { SetOffset(0, 0); }

private:
    void Update() override;
};

/// Drifts a tiled picture of clouds, with an offset that never outgrows one tile. Game time.
class SeamlessCloud final : public Component {
public:
    float scrollSpeedX = 0.01f;
    float scrollSpeedY = 0;

private:
    void Update() override;
};

/// Keeps a tiled picture of arrows rising, also while the game is paused.
class RisingArrowsBackgroundController final : public Component {
    void Update() override;
};

/// Frosted glass: blurs what lies under it, from its first `CaptureAndBlur` on. The renderer blurs each frame as it
/// draws it, so there is no picture to keep up to date.
class UIBlurBackground final : public Fluent<UIBlurBackground> {
public:
    float blurAmount = 3;
    int blurSamples = 9;
    bool captureOnStart = true;

    void CaptureAndBlur() { blurs = true; }

private:
    void Started() override { blurs |= captureOnStart; }
    void Draw(DrawList& list) const override;

    bool blurs = false;
};

/// Faint arrows that rise over the whole of the parent.
void AddRisingArrows(Object& parent, Color color);

} // namespace orsk
