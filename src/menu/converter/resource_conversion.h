#pragma once

#include "engine/data/asset.h"
#include "services/result.h"

namespace orsk {

class ResourceTypeSO;

/// A recipe of the converter. One batch spends every cost row and earns every reward row.
///
/// A refusal's reason is worded for the player. With `checkCapacity`, a batch that the wallet has no room for is
/// refused too. Converting does not save.
class ResourceConversionSO final : public Asset {
public:
    struct Entry {
        Ref<const ResourceTypeSO> resource;
        int amount = 0;

        bool IsValid() const { return resource && amount > 0; }
        void Fields(Archive& a);
    };
    using Entries = std::vector<Entry>;

    ResourceConversionSO() = default;
    ResourceConversionSO(Entries costRows, Entries rewardRows)
        : costs(std::move(costRows)), rewards(std::move(rewardRows)) {}

    const Entries& Costs() const { return costs; }
    const Entries& Rewards() const { return rewards; }

    Result<> CanConvert(int batches, bool checkCapacity) const;
    Result<> TryConvert(int batches, bool checkCapacity) const;
    int GetMaxBatches(bool checkCapacity) const;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;

private:
    Entries costs;
    Entries rewards;
};

/// The amount of the first valid row of that resource; 0 when there is none.
int AmountOf(const ResourceConversionSO::Entries& rows, const ResourceTypeSO* resource);
int CountValid(const ResourceConversionSO::Entries& rows);

/// One resource into another, with no recipe asset. `from` and `to` are one batch.
namespace ResourceManagerExtensions {

using Entry = ResourceConversionSO::Entry;

/// What a conversion by input amount spent and what it earned.
struct Converted {
    int usedAmount = 0;
    int producedAmount = 0;
};

Result<> TryConvert(Entry from, Entry to, int batchCount, bool checkCapacity);
/// Converts as many whole batches as both `inputAmount` and the wallet cover.
Result<Converted> TryConvertByInputAmount(Entry from, Entry to, int inputAmount, bool checkCapacity);
int GetMaxBatchesPossible(Entry from, Entry to, bool checkCapacity);

} // namespace ResourceManagerExtensions

} // namespace orsk
