#pragma once

#include "engine/scene/singleton.h"
#include "engine/time/date_time.h"
#include "menu/summons/summon_pool.h"

namespace orsk {

/// Draws and pays summons, and keeps the daily free one. A hero that the player owns is never drawn.
class SummonManager final : public Singleton<SummonManager> {
public:
    Ref<const SummonItemDatabase> commonSummonPool;
    Ref<const SummonItemDatabase> advancedSummonPool;

    const SummonItemDatabase& Pool(SummonPoolType pool) const;

    void Innit() { CheckAndResetFreeSummon(); }
    /// Grants the free summon when it is due. One that is still waiting is not doubled.
    static void CheckAndResetFreeSummon();
    static bool CanFreeSummon(SummonPoolType pool);
    static DateTime GetNextFreeSummonRenewalTime();

    /// Null when it is refused, which changes nothing. For an advert summon, the caller has shown the advert.
    const SummonItemSO* PerformSummon(SummonPoolType pool, bool isFree, bool isAd) const;

private:
    using Outcomes = std::vector<Ref<const SummonItemSO>>;

    /// The pool as it stands now, without the heroes that the player owns.
    Outcomes BuildRuntimePool(SummonPoolType pool) const;
    static bool UseFreeSummon(SummonPoolType pool);
    bool PayForSummon(SummonPoolType pool) const;
    static const SummonItemSO& RollReward(const Outcomes& outcomes);
    static void GrantReward(const SummonItemSO& reward);
};

} // namespace orsk
