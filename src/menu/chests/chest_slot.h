#pragma once

#include "engine/scene/component.h"

namespace orsk {

class IconValue;
class Image;
class Label;
class RarityFrame;
class Sprite;
class Widget;
enum class Tone;

/// One slot of the chest row. It holds no state of the chest: the manager dresses it, and it runs the countdown.
class ChestSlotUI final : public Component {
public:
    using Action = std::function<void()>;

    Ref<Image> chestIcon;
    Ref<Label> timerText;
    Ref<RarityFrame> actionButton;
    Ref<Widget> claimIndicator;
    Ref<IconValue> speedUpHint;

    void SetupEmpty();
    void SetupLocked(const Sprite* icon, Action onClickDetail);
    void SetupWaiting(const Sprite* icon, std::string_view waiting);
    /// `tickCallback` hears the time left after every frame; `onDone` runs in the frame after it has reached 0.
    void SetupUnlocking(const Sprite* icon, float initialTime, Action onAccelerate,
                        std::function<void(float)> tickCallback, Action onDone);
    void SetupReady(const Sprite* icon, Action onClaim);
    /// What a diamond buys while it is unlocking; 0 for nothing.
    void SetSpeedUp(int seconds) { speedUpSeconds = seconds; }

    /// Minutes and seconds: "120:00".
    static std::string FormatTime(float sec);

private:
    void Dress(const Sprite* icon, std::string_view text, Tone tone, Action onClick);
    Routine Countdown(double remainingTime, std::function<void(float)> onTick, Action onComplete);

    RoutineHandle countdown;
    int speedUpSeconds = 0;
};

ChestSlotUI& AddChestSlot(Object& parent, std::string name);

} // namespace orsk
