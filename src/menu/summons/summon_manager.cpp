/*
 * Carries out a summon from price to reward, and keeps the free one that renews after 24 hours.
 * PerformSummon filters the pool, takes payment, rolls, grants and then saves, in that order. The
 * lasting state is in the player's save: a flag for a waiting free summon and the time of the next
 * renewal, which the static methods read and write. Both pools must be set before a draw.
 */
#include "menu/summons/summon_manager.h"

#include "core/definitions/hero_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/purchase_scope.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "menu/collection/collection_screen.h"
#include "progress/badges/badges.h"
#include "progress/quests/quest_event_router.h"
#include "services/device/reminders.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

constexpr double RenewalSeconds = 24 * 3600;

Reminder FreeSummonReminder() {
    return {"summon_free_notif", "Free summon is avaliable!", "New champions and rewards are waiting for you!",
            "SummonManager"};
}

void TryScheduleNextFreeSummonNotification() { FreeSummonReminder().Schedule(RenewalSeconds); }

void RestartRenewalClock() { PlayerSave().nextFreeSummonRenewalTimeUtc = Clock::UtcNow().AddSeconds(RenewalSeconds); }

} // namespace

const SummonItemDatabase& SummonManager::Pool(SummonPoolType pool) const {
    return pool == SummonPoolType::Common ? *commonSummonPool : *advancedSummonPool;
}

// The new period counts from this call, not from the time that was missed: a renewal due on Monday
// at 10:00 but checked on Wednesday at 09:00 gives one summon, and the next is due on Thursday at
// 09:00.
void SummonManager::CheckAndResetFreeSummon() {
    PlayerSaveData& save = PlayerSave();
    if (Clock::UtcNow() < save.nextFreeSummonRenewalTimeUtc) {
        return;
    }
    // Before the first grant there is no renewal time, so no reminder is scheduled here.
    if (!save.nextFreeSummonRenewalTimeUtc.IsNever()) {
        TryScheduleNextFreeSummonNotification();
    } else if (!save.hasFreeSummon) {
        FreeSummonReminder().Cancel();
    }
    save.hasFreeSummon = true;
    RestartRenewalClock();
    SaveProgress();
}

bool SummonManager::CanFreeSummon(SummonPoolType pool) {
    return pool == SummonPoolType::Common && PlayerSave().hasFreeSummon;
}

DateTime SummonManager::GetNextFreeSummonRenewalTime() {
    if (PlayerSave().nextFreeSummonRenewalTimeUtc.IsNever()) {
        CheckAndResetFreeSummon();
    }
    return PlayerSave().nextFreeSummonRenewalTimeUtc;
}

const SummonItemSO* SummonManager::PerformSummon(SummonPoolType pool, bool isFree, bool isAd) const {
    const Outcomes outcomes = BuildRuntimePool(pool);
    // This comes before payment, so that an empty pool costs the player nothing.
    if (outcomes.empty()) {
        Log::Warning("[SummonManager] The {0} pool has nothing left to give.", pool);
        return nullptr;
    }
    const PurchaseScope purchase;
    // isFree wins over isAd when both are set. An advert summon skips PayForSummon.
    if (const bool paid = isFree ? UseFreeSummon(pool) : isAd || PayForSummon(pool); !paid) {
        return nullptr;
    }
    PlayerSaveData& save = PlayerSave();
    save.dailyAdSummonCount = SaturatingAdd(save.dailyAdSummonCount, isAd ? 1 : 0);
    save.pityCounter = SaturatingAdd(save.pityCounter, 1);

    const SummonItemSO& outcome = RollReward(outcomes);
    GrantReward(outcome);
    QuestEventRouter::OnSummon();
    CollectionUIController::Redraw();
    SaveProgress();
    return &outcome;
}

SummonManager::Outcomes SummonManager::BuildRuntimePool(SummonPoolType pool) const {
    Outcomes outcomes = Pool(pool).SummonItems;
    // The list is a copy, so the asset keeps all its outcomes. A hero without a row in the save
    // counts as not owned.
    std::erase_if(outcomes, [](const SummonItemSO* item) {
        const HeroSaveData* row = item->heroReward ? PlayerSave().heroes.Find(item->heroReward->HeroID) : nullptr;
        return row && row->isUnlocked;
    });
    return outcomes;
}

bool SummonManager::UseFreeSummon(SummonPoolType pool) {
    if (!CanFreeSummon(pool)) {
        Log::Warning(pool == SummonPoolType::Common ? "Free summon hakkı yok!"
                                                    : "Free summon only available for Common pool!");
        return false;
    }
    PlayerSave().hasFreeSummon = false;
    // The next one comes 24 hours after use: granted at 08:00 and used at 20:00, it renews at
    // 20:00 the day after. Saving is left to PerformSummon.
    RestartRenewalClock();
    TryScheduleNextFreeSummonNotification();
    MetaNotificationManager::SetFlag("SummonFree", false);
    return true;
}

bool SummonManager::PayForSummon(SummonPoolType pool) const {
    const ResourceTypeSO* shard = Pool(pool).summonResource;
    if (ResourceManager::Instance()->Spend(shard, Pool(pool).summonCost, "SummonShard")) {
        return true;
    }
    Log::Info("Not enough {0} to summon!", shard->resourceName);
    Warnings().ShowSummonPanel({WarningId::NotEnoughSpecificResourceToSummon, shard->resourceName});
    return false;
}

const SummonItemSO& SummonManager::RollReward(const Outcomes& outcomes) {
    // Rates are weights here, because owned heroes are gone: of 50, 30 and 20 without the 20, the
    // first has 50 in 80, or 62.5%. The front is the fallback, so the list must not be empty. The
    // result refers to the item itself, so it does not depend on the caller's list.
    const auto* picked = Random().PickWeighted(outcomes, [](const SummonItemSO* item) { return item->dropRate; });
    return picked ? **picked : *outcomes.front();
}

void SummonManager::GrantReward(const SummonItemSO& reward) {
    // A resource comes first if both are set. The flag set for a hero is the one that
    // BuildRuntimePool reads, which keeps that hero out of the next draw.
    if (reward.resourceReward) {
        ResourceManager::Instance()->Earn(reward.resourceReward, reward.amount, "SummonReward");
    } else if (reward.heroReward) {
        PlayerSave().heroes[reward.heroReward->HeroID].isUnlocked = true;
    }
}

} // namespace orsk
