/*
 * Runs routines that look at the hero again and again and start or end buffs by what they find.
 * Two `Monitor` loops poll at an interval, one for enemies nearby and one for low health.
 * `SpeedFuryPassive` checks the walking speed each frame in `Track` and shares `currentStacks` and
 * `fury` with `Spend`, which an attack starts. The loops have no exit of their own: they belong to
 * `Runner()` and stop with it.
 */
#include "battle/perks/monitoring_perks.h"

#include "battle/abilities/feedback.h"
#include "battle/enemies/damagable.h"
#include "engine/data/archive.h"
#include "engine/navigation/walker.h"
#include "engine/physics/queries.h"
#include "engine/scene/template.h"

namespace orsk {
namespace {

// Compared with a squared length, so it stands for a speed of 0.1.
constexpr float LeastSqrSpeed = 0.01f;

} // namespace

Routine HelAuraBuffPassiveAbility::Monitor() const {
    Ref<TimedBuff> buff;
    while (true) {
        // Enemies are counted only while no buff runs, so the buff lasts its full time even if
        // they leave. The next one can start at the first check after it has ended.
        if (!buff &&
            Overlap<IDamagable>(Hero().Position(), detectionRadius, enemyLayer).Count() >= requiredEnemyCount) {
            buff = Buff(buffDuration)
                       .Scale(&BaseHero::damage, 1 + attackBonusPercent)
                       .Scale(&BaseHero::movementSpeed, 1 + movementSpeedBonusPercent)
                       .Play(feedbackOnBuff);
            Log::Trace("Hel buff aktif!");
        }
        co_await Seconds(checkInterval);
    }
}

std::string HelAuraBuffPassiveAbility::GetDescription() const {
    return Format("With {0} enemies close by: +{1:0.#%} damage and +{2:0.#%} speed for {3}s.", requiredEnemyCount,
                  attackBonusPercent, movementSpeedBonusPercent, buffDuration);
}

void HelAuraBuffPassiveAbility::Fields(Archive& a) {
    Perk::Fields(a);
    a("detectionRadius", detectionRadius)("requiredEnemyCount", requiredEnemyCount)("checkInterval", checkInterval);
    a("buffDuration", buffDuration)("attackBonusPercent", attackBonusPercent)("enemyLayer", enemyLayer);
    a("movementSpeedBonusPercent", movementSpeedBonusPercent)("feedbackOnBuff", feedbackOnBuff);
}

Routine SoulboundFleshPassive::Monitor() const {
    Ref<TimedBuff> buff;
    while (true) {
        const bool isLow = HealthFraction() <= hpThreshold;
        if (isLow && !buff) {
            // Has no time limit; the branch below ends it once the health is back above the
            // threshold. A reduction of 0.1 becomes a defence factor of 1 / 0.9, about 1.11, and
            // damage divided by that is 90% of what it was.
            buff = Buff()
                       .Add(&BaseHero::lifeStealPercent, lifeStealBonus)
                       .Scale(&BaseHero::defenseMultiplier, 1 / (1 - damageReduction))
                       .Play(feedbackOnBuff);
            Log::Trace("SoulboundFlesh: Buff Activated");
        } else if (!isLow && buff) {
            // The loop counts on `buff` reading as empty once ended. Otherwise the next fall in
            // health could not start a new one.
            buff->End();
            Log::Trace("SoulboundFlesh: Buff Removed");
        }
        co_await Seconds(checkInterval);
    }
}

std::string SoulboundFleshPassive::GetDescription() const {
    return Format("At {0:0.#%} health or less: takes {1:0.#%} less damage, and heals for {2:0.#%} of the damage dealt.",
                  hpThreshold, damageReduction, lifeStealBonus);
}

void SoulboundFleshPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("hpThreshold", hpThreshold)("lifeStealBonus", lifeStealBonus)("damageReduction", damageReduction);
    a("checkInterval", checkInterval)("feedbackOnBuff", feedbackOnBuff);
}

void SoulboundFleshPassive::Check(Problems& problems) const {
    Perk::Check(problems);
    // `Monitor` divides by 1 - `damageReduction`, which would be zero at 1 and negative above it.
    problems.Require(damageReduction < 1, "damageReduction must be below 1");
}

void SpeedFuryPassive::Begin() {
    currentStacks = 0;
    Runner().Run(Track());
    On(Hero().OnAttack, [this] {
        // Having a stack also means that `Track` has set `fury`, which `Spend` dereferences.
        if (currentStacks > 0) {
            Runner().Run(Spend());
        }
    });
}

Routine SpeedFuryPassive::Track() {
    float walked = 0;
    while (true) {
        // A stop clears the time walked but keeps the stacks. At full stacks the time goes on
        // growing, so a hero still walking after an attack gets a new stack on the next pass.
        walked = Hero().navMeshAgent->Velocity().SqrLength() > LeastSqrSpeed ? walked + Time::Delta() : 0;
        if (walked >= stackInterval && currentStacks < maxStacks) {
            walked = 0;
            if (++currentStacks == 1) {
                fury = Buff().Play(VFXfeedbackOnStack);
            }
        }
        co_await NextFrame();
    }
}

Routine SpeedFuryPassive::Spend() {
    // Takes the stacks and zeroes them in one step, so a second attack in the same frame finds
    // none. Ten stacks of 0.05 give a factor of 1.5.
    const float bonus = damagePerStack * float(std::exchange(currentStacks, 0));
    // Keeps its own reference, since `Track` may put a new buff in `fury` before the frame ends.
    const Ref<TimedBuff> spent = fury->Scale(&BaseHero::AttackMultiplier, 1 + bonus);
    co_await EndOfFrame();
    spent->End();
}

std::string SpeedFuryPassive::GetDescription() const {
    return Format("Each {0}s of running adds {1:0.#%} damage to the next shot, up to {2:0.#%}.", stackInterval,
                  damagePerStack, damagePerStack * float(maxStacks));
}

void SpeedFuryPassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("stackInterval", stackInterval)("maxStacks", maxStacks)("damagePerStack", damagePerStack);
    a("VFXfeedbackOnStack", VFXfeedbackOnStack);
}

void HollowGazePassive::Fields(Archive& a) {
    Perk::Fields(a);
    a("shadowBombChance", shadowBombChance)("checkInterval", checkInterval)("shadowBombVFXPrefab", shadowBombVFXPrefab);
}

} // namespace orsk
