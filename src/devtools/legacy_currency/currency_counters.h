#pragma once

#include "core/save/legacy_save_files.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/singleton.h"

// How currencies were counted before there was a wallet. Nothing moves between these and the wallet.

namespace orsk {
class Label;
class ResourceTypeSO;
} // namespace orsk

namespace orsk::dev {

/// A count that is one field of the older currency file.
class StoredCount {
public:
    StoredCount(int CurrencySaveData::* stored, const Event<int>& onChanged) : field(stored), changed(onChanged) {}

    int Get() const { return count; }
    void Load();
    void Earn(int amount);
    /// False, with nothing changed, when the amount is not there.
    bool Spend(int amount);

private:
    void Store(int value);

    int CurrencySaveData::* field;
    const Event<int>& changed;
    int count = 0;
};

/// The older count of diamonds, read again from the file at each scene load.
class DiamondManager final : public Singleton<DiamondManager> {
public:
    Event<int> OnDiamondCountUpdated;

    void EarnDiamond(int amount) { diamondCount.Earn(amount); }
    void SpendDiamond(int amount) { diamondCount.Spend(amount); }
    int GetDiamondCount() const { return diamondCount.Get(); }

private:
    void Enabled() override;
    void Disabled() override;
    void Started() override { diamondCount.Load(); }

    StoredCount diamondCount{&CurrencySaveData::diamondCount, OnDiamondCountUpdated};
};

/// The older count of mana, which also shows on a label when it has one.
class ManaManager final : public Singleton<ManaManager> {
public:
    /// Optional.
    Ref<Label> manaText;
    Event<int> OnManaCountUpdated;

    void EarnMana(int amount);
    void SpendMana(int amount);
    int GetManaCount() const { return currentManaCount.Get(); }
    bool HasEnoughMana(int amount) const { return GetManaCount() >= amount; }

private:
    void Started() override { currentManaCount.Load(); }
    void ShowCount() const;

    StoredCount currentManaCount{&CurrencySaveData::manaCount, OnManaCountUpdated};
};

/// The older count of shards.
class ShardManager final : public Singleton<ShardManager> {
public:
    Event<int> OnShardCountUpdated;

    void EarnShard(int amount) { shardCount.Earn(amount); }
    void SpendShard(int amount) { shardCount.Spend(amount); }
    int GetShardCount() const { return shardCount.Get(); }

private:
    void Started() override { shardCount.Load(); }

    StoredCount shardCount{&CurrencySaveData::shardCount, OnShardCountUpdated};
};

/// Energy that lasts for the run.
class EnergyManager final : public Survivor<EnergyManager> {
public:
    int innitEnergyAmount = 5;
    int energyCapacity = 10;
    Event<int> OnEnergyChanged;

    void EarnEnergy(int amount);
    /// The count may go below 0.
    void SpendEnergy(int amount);
    bool HasEnergy() const { return currentEnergyAmount > 0; }
    int GetCurrentEnergyAmount() const { return currentEnergyAmount; }

private:
    void Created() override { currentEnergyAmount = innitEnergyAmount; }

    int currentEnergyAmount = 0;
};

/// Gold that begins each run at the levels' start gold.
class GoldManager final : public Survivor<GoldManager> {
public:
    int InnitGold = 0;
    int CurrentGold = 0;
    Event<int> OnGoldCountUpdated;

    void EarnMoney(int amount);
    /// Raises the event whether it could pay or not.
    bool SpendMoney(int amount);
    bool CanAfford(int amount) const { return CurrentGold >= amount; }
    /// Raises the start gold for good, and starts again from it.
    void AddDailyReward(int amount);

private:
    void Created() override;
    void Started() override { Run(Announce()); }
    Routine Announce();
};

/// Shows the diamond, mana and shard counts. Its counters must start before it.
class CurrenciesUI final : public Component {
public:
    Ref<Label> diamondText;
    Ref<Label> manaText;
    Ref<Label> shardText;

private:
    void Started() override;
    void Show(Label& label, Event<int>& changed, int count);
};

/// Finds resources by their asset's name, or by the name that players see.
class ResourceDatabaseOld final : public Survivor<ResourceDatabaseOld> {
public:
    std::vector<Ref<const ResourceTypeSO>> allResources;

    // Null when there is none.
    const ResourceTypeSO* GetResourceById(std::string_view id) const { return byAssetName.ValueOr(id); }
    const ResourceTypeSO* GetResourceByName(std::string_view name) const;

private:
    void Created() override;

    OrderedMap<std::string, Ref<const ResourceTypeSO>> byAssetName;
};

} // namespace orsk::dev
