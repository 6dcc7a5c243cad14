/*
 * Holds the list of conversion recipes and answers which of them take or give a resource. The list
 * is what gets stored; two indexes, by cost and by reward, are derived from it. Whatever changes
 * the list must therefore update them through IndexAdd or BuildIndexes, or the searches go stale.
 */
#include "menu/converter/convertable_database.h"

#include "core/common/lists.h"
#include "core/resources/resource_type.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"

namespace orsk {

bool ConvertableDatabaseSO::Add(const ResourceConversionSO& recipe) {
    if (std::ranges::find(conversions, Ref(recipe)) != conversions.end()) {
        return false;
    }
    conversions.emplace_back(recipe);
    IndexAdd(recipe);
    return true;
}

bool ConvertableDatabaseSO::Remove(const ResourceConversionSO& recipe) {
    if (std::erase(conversions, Ref(recipe)) == 0) {
        return false;
    }
    // Rebuilt as a whole, since the recipe may be filed under several resources in both indexes.
    BuildIndexes();
    return true;
}

void ConvertableDatabaseSO::ValidateAndClean() {
    for (const auto& recipe : std::exchange(conversions, {})) {
        if (recipe) {
            // An earlier listing is struck out before the recipe is appended, so the last position
            // wins: A, B, A becomes B, A.
            std::erase(conversions, recipe);
            conversions.push_back(recipe);
        }
    }
    BuildIndexes();
}

ConvertableDatabaseSO::Recipes ConvertableDatabaseSO::FindAny(const ResourceTypeSO* input,
                                                              const ResourceTypeSO* output) const {
    Recipes found = FindByInput(input);
    // A null output switches the filter off. The order of the list is kept, which matters to
    // callers that take the first match.
    std::erase_if(found, [&](const auto& recipe) { return output && AmountOf(recipe->Rewards(), output) == 0; });
    return found;
}

const ResourceConversionSO* ConvertableDatabaseSO::FindFirstExactSingle(const ResourceTypeSO* input,
                                                                        const ResourceTypeSO* output) const {
    for (const ResourceConversionSO* recipe : FindAny(input, output)) {
        // FindAny has already matched both resources, so one valid row on each side can only be
        // that input and that output. Without an output nothing qualifies.
        if (output && CountValid(recipe->Costs()) == 1 && CountValid(recipe->Rewards()) == 1) {
            return recipe;
        }
    }
    return nullptr;
}

ConvertableDatabaseSO::Recipes
ConvertableDatabaseSO::FindContainingAllInputs(const std::vector<Ref<const ResourceTypeSO>>& inputs) const {
    Recipes found = conversions;
    // Null inputs are skipped, and an empty list of inputs lets every recipe through. Further
    // costs do not disqualify: a recipe that takes A and B is found for A alone.
    std::erase_if(found, [&](const ResourceConversionSO* recipe) {
        return !recipe || std::ranges::any_of(inputs, [&](const ResourceTypeSO* input) {
            return input && AmountOf(recipe->Costs(), input) == 0;
        });
    });
    return found;
}

void ConvertableDatabaseSO::Fields(Archive& a) { a.Require("conversions", conversions); }

void ConvertableDatabaseSO::Check(Problems& problems) const {
    for (const auto& [input, recipes] : costIndex) {
        problems.Require(recipes.size() == 1, "the screen offers only the first recipe that takes '{0}'",
                         input->AssetName());
    }
}

void ConvertableDatabaseSO::BuildIndexes() {
    costIndex.Clear();
    rewardIndex.Clear();
    for (const ResourceConversionSO* recipe : conversions) {
        if (recipe) {
            IndexAdd(*recipe);
        }
    }
}

void ConvertableDatabaseSO::IndexAdd(const ResourceConversionSO& recipe) {
    const auto file = [&](Index& index, const ResourceConversionSO::Entries& rows) {
        for (const ResourceConversionSO::Entry& row : rows) {
            if (row.IsValid()) {
                // A resource that fills two rows of one recipe still files that recipe once.
                AddDistinct(index[row.resource], Ref(recipe));
            }
        }
    };
    file(costIndex, recipe.Costs());
    file(rewardIndex, recipe.Rewards());
}

void RegisterConverterAssets(AssetTypes& types) {
    types.Add<ResourceConversionSO, ConvertableDatabaseSO>();
    types.Require<ConvertableDatabaseSO>("Conversions");
}

} // namespace orsk
