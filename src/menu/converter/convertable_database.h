#pragma once

#include "engine/base/ordered_map.h"
#include "menu/converter/resource_conversion.h"

namespace orsk {

class AssetTypes;

/// The converter's recipes, found by what they take and give. The asset is "Conversions".
class ConvertableDatabaseSO final : public Asset {
public:
    using Recipes = std::vector<Ref<const ResourceConversionSO>>;

    const Recipes& Conversions() const { return conversions; }

    /// False when it is listed already.
    bool Add(const ResourceConversionSO& recipe);
    /// False when it is not listed.
    bool Remove(const ResourceConversionSO& recipe);
    /// Drops empty entries, and all but the last listing of a recipe.
    void ValidateAndClean();

    Recipes FindByInput(const ResourceTypeSO* input) const { return costIndex.ValueOr(input); }
    Recipes FindByOutput(const ResourceTypeSO* output) const { return rewardIndex.ValueOr(output); }
    /// With no output, all that take the input.
    Recipes FindAny(const ResourceTypeSO* input, const ResourceTypeSO* output) const;
    /// The first that takes only the input and gives only the output; null when there is none.
    const ResourceConversionSO* FindFirstExactSingle(const ResourceTypeSO* input, const ResourceTypeSO* output) const;
    Recipes FindContainingAllInputs(const std::vector<Ref<const ResourceTypeSO>>& inputs) const;

    void Fields(Archive& a) override;
    void Loaded() override { BuildIndexes(); }
    void Check(Problems& problems) const override;

private:
    using Index = OrderedMap<Ref<const ResourceTypeSO>, Recipes>;

    void BuildIndexes();
    void IndexAdd(const ResourceConversionSO& recipe);

    Recipes conversions;
    Index costIndex;
    Index rewardIndex;
};

void RegisterConverterAssets(AssetTypes& types);

} // namespace orsk
