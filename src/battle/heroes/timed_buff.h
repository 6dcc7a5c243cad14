#pragma once

#include "engine/scene/component.h"

namespace orsk {

class BaseHero;
class FeedBackSO;
class Template;

/// Changes to a hero that are taken back together, with what shows them meanwhile:
///
///     StartBuff(hero, 5).Scale(&BaseHero::damage, 1.5f).Show(aura).OnEnded.Add(*this, &Perk::StartCooldown);
///
/// It takes back only its own share, so buffs overlap and cards taken meanwhile stay. It runs on through a knock-out,
/// and goes with the hero. A `Ref` to it reads as empty from the frame after its end.
class TimedBuff final : public Component {
public:
    using Stat = float BaseHero::*;

    explicit TimedBuff(BaseHero& bearer) : hero(bearer) {}

    /// After the changes have been taken back.
    Event<> OnEnded;

    /// The factor must be above 0.
    TimedBuff& Scale(Stat stat, float factor);
    TimedBuff& Add(Stat stat, float amount);
    /// Keeps an effect at the hero's feet. Null shows nothing.
    TimedBuff& Show(const Template* effect);
    /// Plays it now, and stops it at the end.
    TimedBuff& Play(FeedBackSO* feedback);

    bool IsOn() const { return !IsDoomed(); }
    /// Ahead of its time. Harmless when it is over.
    void End();

private:
    BaseHero& hero;
    Event<> undo;
};

/// With no time given, it lasts until `End`.
TimedBuff& StartBuff(BaseHero& hero, float seconds = Infinity);

} // namespace orsk
