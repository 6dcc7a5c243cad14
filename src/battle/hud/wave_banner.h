#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace orsk {

class Label;
class Widget;

enum class WaveBanner { NewWave, WaveCleared, BossIncoming };

/// A message that swoops in, stays a moment, and removes itself.
class WaveMessageUI final : public Component {
public:
    Ref<Widget> rect;
    Ref<Label> messageText;

    float enterDuration = 0.5f;
    float displayDuration = 1.5f;
    float exitDuration = 0.4f;
    float startScale = 1.5f;
    float endScale = 1;
    float exitScale = 0.9f;
    Ease enterEase = Ease::OutBack;
    Ease exitEase = Ease::InQuad;

    void SetMessage(std::string_view text);

private:
    void Enabled() override;
};

/// Plays a banner of that look in the interface's banner slot: `ShowWaveBanner(WaveBanner::NewWave, "NEW WAVE!")`.
void ShowWaveBanner(WaveBanner kind, std::string_view text);

} // namespace orsk
