/*
 * Runs the shared life of the stat perks: `Begin` opens a buff with its feedback and passes it to
 * the subclass's `Raise`.
 */
#include "battle/perks/stat_perks.h"

#include "battle/abilities/feedback.h"
#include "engine/data/archive.h"

namespace orsk {
namespace {

void Refill(BaseHero& hero, float newMaximum) {
    hero.SetMaxHealth(newMaximum);
    // A stunned hero gets the new maximum but keeps its current health.
    if (!hero.IsStunned()) {
        hero.SetCurrentHealth(newMaximum);
    }
}

} // namespace

StatPerk::StatPerk(const char* name, const char* field, float fraction, const char* pattern)
    : increase(fraction), key(field), description(pattern) {
    statName = name;
}

void StatPerk::Begin() { Raise(Buff().Play(feedbackOnRegister)); }

void StatPerk::Fields(Archive& a) {
    Perk::Fields(a);
    a(key, increase)("feedbackOnRegister", feedbackOnRegister);
}

void StatPerk::Check(Problems& problems) const {
    Perk::Check(problems);
    problems.Require(increase > 0, "{0} must be above 0", key);
}

void MaxHealthBoostPassiveSO::Raise(TimedBuff& buff) const {
    BaseHero& hero = Hero();
    Refill(hero, hero.GetMaxHealth() * (1 + increase));
    // Divides the maximum found at the end: 100 becomes 120 and returns to 100, while 240 would
    // become 200.
    buff.OnEnded.Add(hero, [this, &hero] { Refill(hero, hero.GetMaxHealth() / (1 + increase)); });
}

} // namespace orsk
