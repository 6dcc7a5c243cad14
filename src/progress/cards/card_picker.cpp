/*
 * Deals cards by weight from a level's own copy of an authored set. The unique draws first narrow
 * that copy to cards with a positive weight that are neither excluded nor ineligible, then leave
 * the choice to `WeightedPick`; the fallback cards are a separate list, drawn without weights.
 * Disabling a type only sets weights to 0, which the authored set can restore, while removing it
 * drops the options themselves.
 */
#include "progress/cards/card_picker.h"

#include "engine/data/archive.h"
#include "engine/math/random.h"

#include <algorithm>

namespace orsk {

namespace {

bool CanOffer(const Ref<WaveModifierSO>& card, const CardList& excludeList) {
    return std::ranges::find(excludeList, card) == excludeList.end() && card->IsEligible();
}

void KeepType(std::vector<WeightOption>& options, CardType type) {
    std::erase_if(options, [type](const WeightOption& option) {
        // Options without weight go too, so a type that is wholly disabled leaves an empty list.
        return option.weight <= 0 || option.card->CardData.Type != type;
    });
}

} // namespace

void WeightOption::Fields(Archive& a) { a.Require("card", card).Require("weight", weight); }

void WeightedCardPicker::Fields(Archive& a) { a.Require("options", options)("fallbackCards", fallbackCards); }

void WeightedCardPicker::Check(Problems& problems) const {
    for (const WeightOption& option : options) {
        if (!option.card) {
            // The draws read through `card` without testing it, so a missing one has to be caught
            // here.
            problems.Add("an option has no card");
        } else if (std::ranges::count(options, option.card, &WeightOption::card) > 1) {
            // `RestoreWeights` looks options up by card and would reach only the first of two with
            // the same one.
            problems.Add("'{0}' is an option more than once", option.card->AssetName());
        }
    }
    problems.Require(fallbackCards.size() >= 3, "it takes three fallback cards to fill a hand");
    for (const WaveModifierSO* card : fallbackCards) {
        problems.Require(card && card->AssociatedID.empty(), "a fallback card must belong to no hero, spell or tower");
    }
}

RuntimeCardPicker::RuntimeCardPicker(const WeightedCardPicker& source)
    : runtimeOptions(source.options), sourceDatabase(source) {}

// Fallback cards do not count: this can be false while `PickRandomFallbackUnique` still finds one.
bool RuntimeCardPicker::HasEligibleCards() const { return !Offerable({}).empty(); }

WaveModifierSO& RuntimeCardPicker::WeightedPick(const std::vector<WeightOption>& list) {
    if (list.empty()) {
        throw CardDrawError("Card list is empty or null.");
    }
    const WeightOption* picked = Random().PickWeighted(list, [](const WeightOption& option) { return option.weight; });
    // Options may be present and still have no weight between them, as when every type in the pool
    // is disabled.
    if (!picked) {
        throw CardDrawError("Total weight must be greater than zero.");
    }
    return *picked->card;
}

WaveModifierSO& RuntimeCardPicker::PickByType(CardType type) const {
    // Only type and weight are looked at here; unlike `PickUniqueByType`, this does not ask
    // whether a card is eligible.
    std::vector<WeightOption> candidates = runtimeOptions;
    KeepType(candidates, type);
    return WeightedPick(candidates);
}

WaveModifierSO& RuntimeCardPicker::PickUnique(const CardList& excludeList) const {
    return WeightedPick(Offerable(excludeList));
}

WaveModifierSO& RuntimeCardPicker::PickUniqueByType(CardType type, const CardList& excludeList) const {
    std::vector<WeightOption> candidates = Offerable(excludeList);
    KeepType(candidates, type);
    // Caught before `WeightedPick`, whose message for an empty list could not name the type.
    if (candidates.empty()) {
        throw CardDrawError(Format("No eligible cards of type {0} available.", type));
    }
    return WeightedPick(candidates);
}

WaveModifierSO& RuntimeCardPicker::PickRandomFallbackUnique(const CardList& excludeList) const {
    // A copy, since `FallBackCards` refers to the asset's own list and the filter below erases
    // from it.
    CardList candidates = FallBackCards();
    std::erase_if(candidates, [&](const Ref<WaveModifierSO>& card) { return !CanOffer(card, excludeList); });
    if (candidates.empty()) {
        throw CardDrawError("No eligible fallback cards.");
    }
    return *Random().Pick(candidates);
}

void RuntimeCardPicker::DisableCardType(CardType type) {
    for (WeightOption& option : runtimeOptions) {
        if (option.card->CardData.Type == type) {
            // The option stays in the list so that `RestoreWeights` can find it again.
            option.weight = 0;
        }
    }
}

void RuntimeCardPicker::RestoreWeights() {
    // Goes through the authored options and looks up each in the pool. One taken out by
    // `RemoveCardType` is not found and stays out; the others get back their authored weight,
    // whatever changed it.
    for (const WeightOption& authored : sourceDatabase->options) {
        const auto kept = std::ranges::find(runtimeOptions, authored.card, &WeightOption::card);
        if (kept != runtimeOptions.end()) {
            kept->weight = authored.weight;
        }
    }
}

void RuntimeCardPicker::RemoveCardType(CardType cardType) {
    std::erase_if(runtimeOptions,
                  [cardType](const WeightOption& option) { return option.card->CardData.Type == cardType; });
}

std::vector<WeightOption> RuntimeCardPicker::Offerable(const CardList& excludeList) const {
    std::vector<WeightOption> candidates = runtimeOptions;
    std::erase_if(candidates, [&](const WeightOption& option) {
        return option.weight <= 0 || !CanOffer(option.card, excludeList);
    });
    return candidates;
}

} // namespace orsk
