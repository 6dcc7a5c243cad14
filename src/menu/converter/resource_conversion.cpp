/*
 * Checks and carries out conversions of wallet resources by recipe. A conversion passes CanConvert
 * first, then spends the cost rows and earns the reward rows, so a refusal leaves the wallet
 * untouched. The functions for a single pair vet their two rows and wrap them in a temporary
 * recipe, which puts them through the same checks. Held amounts come from the ResourceManager
 * singleton, so its presence is tested before the first read.
 */
#include "menu/converter/resource_conversion.h"

#include "core/resources/resource_manager.h"
#include "core/rewards/wallet_reward.h"
#include "core/save/purchase_scope.h"
#include "engine/data/archive.h"

namespace orsk {
namespace {

using Entry = ResourceConversionSO::Entry;

constexpr int Unlimited = std::numeric_limits<int>::max();

int Held(const Entry& row) { return ResourceManager::Instance()->GetResourceAmount(row.resource); }

int Capacity(const Entry& row) { return Max(row.resource->maxStackSize, 0); }

// Widened before multiplying: 2,000,000,000 x 2 would not fit an int.
std::int64_t Total(const Entry& row, int batches) { return std::int64_t{row.amount} * batches; }

Result<> CheckPair(const Entry& from, const Entry& to, int count) {
    if (!ResourceManager::Instance()) {
        return Failure{"ResourceManager bulunamadı."};
    }
    if (!from.resource || !to.resource) {
        return Failure{"Kaynak/çıktı tanımı eksik."};
    }
    if (from.amount < 1 || to.amount < 1 || count < 1) {
        return Failure{"Miktarlar 1+ olmalı."};
    }
    return Done{};
}

} // namespace

void ResourceConversionSO::Entry::Fields(Archive& a) { a.Require("resource", resource).Require("amount", amount); }

Result<> ResourceConversionSO::CanConvert(int batches, bool checkCapacity) const {
    if (!ResourceManager::Instance()) {
        return Failure{"ResourceManager bulunamadı."};
    }
    if (batches < 1) {
        return Failure{"Batch sayısı 1+ olmalı."};
    }
    for (const Entry& row : costs) {
        if (!row.IsValid()) {
            return Failure{"Geçersiz cost girdisi."};
        }
        if (Held(row) < Total(row, batches)) {
            return Failure{Format("{0} yetersiz. Gerekli: {1}", row.resource->AssetName(), Total(row, batches))};
        }
    }
    if (!checkCapacity) {
        return Done{};
    }
    for (const Entry& row : rewards) {
        if (!row.IsValid()) {
            return Failure{"Geçersiz reward girdisi."};
        }
        // Room is measured before the costs are spent. With 90 held, a capacity of 100 and 5 per
        // batch, two batches reach 100 and pass, while three reach 105 and are refused. A resource
        // that does not stack has no limit here.
        if (const auto sum = Held(row) + Total(row, batches); row.resource->isStackable && sum > Capacity(row)) {
            return Failure{
                Format("{0} kapasitesi yetersiz. Sonuç: {1}/{2}", row.resource->AssetName(), sum, Capacity(row))};
        }
    }
    return Done{};
}

Result<> ResourceConversionSO::TryConvert(int batches, bool checkCapacity) const {
    Result<> allowed = CanConvert(batches, checkCapacity);
    if (allowed) {
        const PurchaseScope purchase;
        ResourceManager& wallet = *ResourceManager::Instance();
        for (const Entry& row : costs) {
            wallet.Spend(row.resource, Saturate(Total(row, batches)), "converter");
        }
        for (const Entry& row : rewards) {
            // CanConvert has held each cost total to what the wallet has, which fits an int. A
            // reward total may be larger, so here Saturate matters.
            wallet.Earn(row.resource, Saturate(Total(row, batches)), "converter");
        }
    }
    return allowed;
}

int ResourceConversionSO::GetMaxBatches(bool checkCapacity) const {
    // One passing batch proves the cost amounts positive, so the divisions below cannot divide by
    // zero.
    if (!CanConvert(1, checkCapacity)) {
        return 0;
    }
    // The tightest row decides: 35 held at a cost of 10 allows 3 batches, but room for 10 at a
    // reward of 4 allows 2, so the answer is 2.
    int most = Unlimited;
    for (const Entry& row : costs) {
        most = Min(most, Held(row) / row.amount);
    }
    for (const Entry& row : rewards) {
        if (checkCapacity && row.resource->isStackable) {
            most = Min(most, (Capacity(row) - Held(row)) / row.amount);
        }
    }
    return most;
}

void ResourceConversionSO::Fields(Archive& a) { a.Require("costs", costs).Require("rewards", rewards); }

void ResourceConversionSO::Check(Problems& problems) const {
    problems.Require(costs.size() == 1 && !rewards.empty(),
                     "it needs a reward, and the one cost that the screen shows");
    for (const Entry& row : costs) {
        problems.Require(row.IsValid() && AmountOf(rewards, row.resource) == 0,
                         "a cost must be at least 1, and of another resource than the reward");
    }
    for (const Entry& row : rewards) {
        CheckWalletReward(*row.resource, row.amount, problems);
    }
}

// Rows that fail IsValid are passed over, so a null resource finds nothing and gives 0.
int AmountOf(const ResourceConversionSO::Entries& rows, const ResourceTypeSO* resource) {
    const auto found =
        std::ranges::find_if(rows, [&](const Entry& row) { return row.IsValid() && row.resource == resource; });
    return found == rows.end() ? 0 : found->amount;
}

int CountValid(const ResourceConversionSO::Entries& rows) {
    return static_cast<int>(std::ranges::count_if(rows, &Entry::IsValid));
}

namespace ResourceManagerExtensions {

Result<> TryConvert(Entry from, Entry to, int batchCount, bool checkCapacity) {
    // CheckPair vets `to` even without checkCapacity, when CanConvert does not look at the reward
    // rows.
    const Result<> sound = CheckPair(from, to, batchCount);
    return sound ? ResourceConversionSO({from}, {to}).TryConvert(batchCount, checkCapacity) : sound;
}

Result<Converted> TryConvertByInputAmount(Entry from, Entry to, int inputAmount, bool checkCapacity) {
    if (const Result<> sound = CheckPair(from, to, inputAmount); !sound) {
        return Failure{sound.Error()};
    }
    if (inputAmount < from.amount) {
        return Failure{Format("En az {0} {1} gerekir.", from.amount, from.resource->AssetName())};
    }
    // With 35 asked for, 27 held and 10 per batch, this gives 27 / 10 = 2 batches, which use 20.
    // With fewer than 10 held it gives 0, which TryConvert refuses.
    const int batches = Min(inputAmount, Held(from)) / from.amount;
    if (const Result<> converted = TryConvert(from, to, batches, checkCapacity); !converted) {
        return Failure{converted.Error()};
    }
    // The amount used cannot pass inputAmount, so a plain product fits; the amount produced has no
    // such bound.
    return Converted{from.amount * batches, SaturatingMultiply(to.amount, batches)};
}

int GetMaxBatchesPossible(Entry from, Entry to, bool checkCapacity) {
    return CheckPair(from, to, 1) ? ResourceConversionSO({from}, {to}).GetMaxBatches(checkCapacity) : 0;
}

} // namespace ResourceManagerExtensions

} // namespace orsk
