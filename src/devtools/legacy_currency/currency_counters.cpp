/*
 * Keeps the counts of several currencies and reports their changes through events. A StoredCount
 * stands for one field of the saved record: Earn and Spend go through Store, which writes the
 * record and then announces the new count. Gold and energy are held in their managers' own fields
 * instead. CurrenciesUI ties labels to the diamond, mana and shard managers, whose instances must
 * exist when it starts.
 */
#include "devtools/legacy_currency/currency_counters.h"

#include "core/resources/resource_type.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "progress/modes/gameplay_database.h"
#include "services/services.h"
#include "services/storage/preferences.h"

namespace orsk::dev {
namespace {

// Subtracts in 64 bits and then clamps, so a negative amount cannot overflow: 2,000,000,000 less
// -2,000,000,000 gives the largest int. It does not stop at zero, so Less(5, 8) is -3.
int Less(int count, int amount) { return Saturate(std::int64_t{count} - amount); }

} // namespace

void StoredCount::Load() { count = CurrencySaveManager::LoadData().*field; }

void StoredCount::Earn(int amount) { Store(SaturatingAdd(count, amount)); }

bool StoredCount::Spend(int amount) {
    const bool enough = count >= amount;
    if (enough) {
        Store(Less(count, amount));
    }
    return enough;
}

void StoredCount::Store(int value) {
    // The whole record is read afresh so that saving one field keeps the others as they were last
    // stored. The event comes after the save, so a listener that loads the record finds the new
    // count.
    CurrencySaveData record = CurrencySaveManager::LoadData();
    record.*field = count = value;
    CurrencySaveManager::SaveData(record);
    changed(count);
}

void DiamondManager::Enabled() {
    Scenes::OnLoaded.Add(*this, [this] { diamondCount.Load(); });
}

void DiamondManager::Disabled() { Scenes::OnLoaded.RemoveAll(*this); }

void ManaManager::EarnMana(int amount) {
    currentManaCount.Earn(amount);
    ShowCount();
}

void ManaManager::SpendMana(int amount) {
    Log::Info("{0}", GetManaCount());
    // A refused payment changes neither the count nor the text.
    if (currentManaCount.Spend(amount)) {
        ShowCount();
        Log::Info("Mana Harcandı: {0}", amount);
    }
}

void ManaManager::ShowCount() const {
    if (manaText) {
        manaText->SetText(ToText(GetManaCount()));
    }
}

void EnergyManager::EarnEnergy(int amount) {
    // Earnings above the capacity are lost: 95 + 10 with a capacity of 100 gives 100.
    currentEnergyAmount = Min(SaturatingAdd(currentEnergyAmount, amount), energyCapacity);
    OnEnergyChanged(currentEnergyAmount);
}

void EnergyManager::SpendEnergy(int amount) {
    currentEnergyAmount = Less(currentEnergyAmount, amount);
    OnEnergyChanged(currentEnergyAmount);
}

void GoldManager::Created() {
    // Without a database the starting gold keeps the value it already has.
    if (const GameplayDatabase* startValues = GameplayDatabase::Instance()) {
        InnitGold = startValues->InnitGold();
        Log::Info("GameplayDatabase'ten alındı: {0}", InnitGold);
    }
    CurrentGold = InnitGold;
}

Routine GoldManager::Announce() {
    // Waiting for the end of the frame lets listeners that subscribe during it hear the first
    // count.
    co_await EndOfFrame();
    OnGoldCountUpdated(CurrentGold);
}

void GoldManager::EarnMoney(int amount) {
    CurrentGold = SaturatingAdd(CurrentGold, amount);
    OnGoldCountUpdated(CurrentGold);
}

bool GoldManager::SpendMoney(int amount) {
    const bool enough = CanAfford(amount);
    if (enough) {
        CurrentGold = Less(CurrentGold, amount);
    }
    // The event fires after a refusal too, with the count unchanged, so the return value is what
    // tells success.
    OnGoldCountUpdated(CurrentGold);
    return enough;
}

void GoldManager::AddDailyReward(int amount) {
    // The reward raises the base, and the current gold is set to that new base: base 100, current
    // 40 and a reward of 25 make both 125.
    CurrentGold = InnitGold = SaturatingAdd(InnitGold, amount);
    Services().Prefs().SetInt("BaseMoney", InnitGold);
    OnGoldCountUpdated(CurrentGold);
}

void CurrenciesUI::Started() {
    DiamondManager& diamonds = *DiamondManager::Instance();
    ManaManager& mana = *ManaManager::Instance();
    ShardManager& shards = *ShardManager::Instance();
    Show(*diamondText, diamonds.OnDiamondCountUpdated, diamonds.GetDiamondCount());
    Show(*manaText, mana.OnManaCountUpdated, mana.GetManaCount());
    Show(*shardText, shards.OnShardCountUpdated, shards.GetShardCount());
}

void CurrenciesUI::Show(Label& label, Event<int>& changed, int count) {
    // The event reports later changes only, so the present count is written first.
    label.SetText(ToText(count));
    changed.Add(*this, [this, text = Ref(label)](int now) {
        if (IsActiveAndEnabled()) {
            text->SetText(ToText(now));
        }
    });
}

void ResourceDatabaseOld::Created() {
    for (const auto& resource : allResources) {
        // If two resources share an asset name, the later one replaces the earlier.
        byAssetName[resource->AssetName()] = resource;
    }
}

const ResourceTypeSO* ResourceDatabaseOld::GetResourceByName(std::string_view name) const {
    // This compares resourceName, not the asset name used as the map's key, and returns the first
    // match or null.
    const auto found = std::ranges::find_if(allResources, [&](const auto& each) { return each->resourceName == name; });
    return found == allResources.end() ? nullptr : found->Get();
}

} // namespace orsk::dev
