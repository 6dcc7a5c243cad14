#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Label;
class Widget;

enum class WaveBanner { NewWave, WaveCleared, BossIncoming };

/// A message that swoops in, stays a moment, and removes itself.
class WaveMessageUI final : public Component {
public:
    Ref<Widget> rect;
    Ref<Label> messageText;

    void SetMessage(std::string_view text);

private:
    void Enabled() override;
};

/// Plays a banner of that look in the interface's banner slot: `ShowWaveBanner(WaveBanner::NewWave, "NEW WAVE!")`.
void ShowWaveBanner(WaveBanner kind, std::string_view text);

} // namespace orsk
