#pragma once

#include "battle/heroes/base_hero.h"
#include "battle/heroes/timed_buff.h"
#include "core/definitions/hero_perk.h"

namespace orsk {

/// The heroes whom a perk makes stronger, and so in whose awakening it may stand.
enum class PerkServes { AnyHero, RangedHeroes, Nobody };

/// What all perks share. The asset outlives the level, so whatever a perk starts belongs to its registration instead:
/// handlers, timers and buffs run on through a knock-out, and all end with `Unregister` or with the hero.
class Perk : public PassiveAbilitySO {
public:
    std::string statName = "Stat";

    /// Ends an earlier registration first.
    void Register(BaseHero& hero) final;
    void Unregister(BaseHero& hero) final;
    std::string GetStatName() const final { return statName; }
    virtual PerkServes Serves() const { return PerkServes::AnyHero; }

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

protected:
    /// Starts the perk on `Hero()`, and resets whatever it remembers of an earlier level.
    virtual void Begin() = 0;

    bool IsRegistered() const { return registration && !registration->IsDoomed(); }
    BaseHero& Hero() const { return *owner; }
    float HealthFraction() const { return owner->currentHealth / owner->GetMaxHealth(); }
    /// Owns the perk's routines and delayed calls.
    Component& Runner() const { return *registration; }

    /// Listens until the registration ends. The handler takes all of the event's arguments or none.
    template <class Handler, class... Args> void On(Event<Args...>& event, Handler handler) {
        event.Add(*registration, [&runner = Runner(), handler](Args&... args) {
            if (runner.IsDoomed()) {
                return;
            }
            if constexpr (std::is_invocable_v<Handler, Args&...>) {
                handler(args...);
            } else {
                handler();
            }
        });
    }
    /// Raised as the registration ends.
    Event<>& OnEnd() const { return registration->OnEnd; }

    /// A buff that ends with the registration at the latest.
    TimedBuff& Buff(float seconds = Infinity) const { return Buff(Hero(), seconds); }
    TimedBuff& Buff(BaseHero& bearer, float seconds = Infinity) const;
    /// Makes something that lasts for that long, or until the registration ends.
    Object& Summon(const Template& recipe, Vec3 position, float seconds) const;
    /// Plays a feedback that ends by itself. Null plays nothing.
    static void Play(FeedBackSO* feedback, Object& on);

private:
    struct Registration final : Component {
        Event<> OnEnd;
    };

    void End();

    Ref<BaseHero> owner;
    Ref<Registration> registration;
};

/// A perk that has a name and numbers in content, but no rule that reads them.
class DormantPerk : public Perk {
public:
    PerkServes Serves() const final { return PerkServes::Nobody; }
    std::string GetDescription() const final { return "Has no effect."; }

private:
    void Begin() final {}
};

} // namespace orsk
