/*
 * Ties whatever a perk starts to a `Registration` component on a child of the hero. `Register`
 * sets the owner and that component before `Begin`, which needs both. Buffs and summoned objects
 * add themselves to `OnEnd`, which `End` raises.
 */
#include "battle/perks/perk.h"

#include "battle/abilities/area.h"
#include "battle/abilities/feedback.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"

namespace orsk {

void Perk::Register(BaseHero& hero) {
    // Comes before the check, so a refused hero still ends the earlier registration.
    End();
    if (Serves() == PerkServes::RangedHeroes && !hero.isRangedHero) {
        Log::Warning("{0} can only be used with RangedHero!", AssetName());
        return;
    }
    owner = hero;
    registration = hero.object.AddChild(AssetName()).Add<Registration>();
    Begin();
    Log::Info("{0} registered for {1}", AssetName(), hero.object.name);
}

void Perk::Unregister(BaseHero& hero) {
    if (owner == &hero) {
        End();
        Log::Info("{0} unregistered for {1}", AssetName(), hero.object.name);
    }
}

void Perk::End() {
    if (registration) {
        // Dooming the component first silences the handlers added through `On` while `OnEnd`
        // undoes the perk's effects. The references are cleared last, because those calls may
        // still use `Hero()`.
        registration->object.Destroy();
        registration->OnEnd();
    }
    registration = nullptr;
    owner = nullptr;
}

TimedBuff& Perk::Buff(BaseHero& bearer, float seconds) const {
    TimedBuff& buff = StartBuff(bearer, seconds);
    OnEnd().Add(buff, &TimedBuff::End);
    return buff;
}

Object& Perk::Summon(const Template& recipe, Vec3 position, float seconds) const {
    Object& summoned = Instantiate(recipe, position);
    SetLifetime(summoned, seconds);
    OnEnd().Add(summoned, &Object::Destroy);
    return summoned;
}

void Perk::Play(FeedBackSO* feedback, Object& on) {
    if (feedback) {
        feedback->PlayFeedback(on);
    }
}

void Perk::Fields(Archive& a) {
    PassiveAbilitySO::Fields(a);
    a("statName", statName);
}

void Perk::Check(Problems& problems) const { problems.Require(statIcon, "needs a statIcon"); }

} // namespace orsk
