/*
 * Applies temporary changes to a hero and takes them back. Each chained call makes its change at
 * once and adds the reverse to undo, which End then runs before raising OnEnded.
 */
#include "battle/heroes/timed_buff.h"

#include "battle/abilities/feedback.h"
#include "battle/heroes/base_hero.h"
#include "engine/scene/template.h"

namespace orsk {

TimedBuff& TimedBuff::Scale(Stat stat, float factor) {
    hero.*stat *= factor;
    // Dividing, rather than restoring a saved value, respects other buffs: 10 scaled by 2 and by 3
    // is 60, and ending the first leaves 30.
    undo.Add(*this, [this, stat, factor] { hero.*stat /= factor; });
    return *this;
}

TimedBuff& TimedBuff::Add(Stat stat, float amount) {
    hero.*stat += amount;
    undo.Add(*this, [this, stat, amount] { hero.*stat -= amount; });
    return *this;
}

TimedBuff& TimedBuff::Show(const Template* effect) {
    if (effect) {
        Instantiate(*effect, &object);
    }
    return *this;
}

TimedBuff& TimedBuff::Play(FeedBackSO* feedback) {
    if (feedback) {
        feedback->PlayFeedback(hero.object);
        undo.Add(*feedback, [this, feedback] { feedback->StopFeedback(hero.object); });
    }
    return *this;
}

void TimedBuff::End() {
    if (IsOn()) {
        object.Destroy();
        undo();
        OnEnded();
    }
}

TimedBuff& StartBuff(BaseHero& hero, float seconds) {
    TimedBuff& buff = hero.object.AddChild("Buff").Add<TimedBuff>(hero);
    // An infinite buff gets no timer and lasts until something calls End.
    if (seconds < Infinity) {
        buff.After(seconds, [&buff] { buff.End(); });
    }
    return buff;
}

} // namespace orsk
