#pragma once

#include "core/definitions/card_definition.h"

#include <stdexcept>

namespace orsk {

using CardList = std::vector<Ref<WaveModifierSO>>;

/// A card and how likely it is. A weight of 0 takes it out of the draws.
struct WeightOption {
    Ref<WaveModifierSO> card;
    float weight = 0;

    void Fields(Archive& a);
};

/// An authored set of cards: "AllCards", and "TutorialCards" until the tutorial level is won.
class WeightedCardPicker final : public Asset {
public:
    std::vector<WeightOption> options;
    /// Fill a hand when the options run dry. They are never filtered or reset, so they must belong to no one.
    CardList fallbackCards;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The circumstances of one draw, for rules that weigh cards by them.
struct CardPickContext {
    int LevelUpCount = 0;
    int SlotIndex = 0;
    CardList PlayerTowerCards;
    std::vector<WeightOption> WeightedOptions;
};

/// Thrown by a draw that has no candidate.
class CardDrawError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The pool from which a level deals: a copy of a card set, which may be thinned without touching the asset.
class RuntimeCardPicker {
public:
    explicit RuntimeCardPicker(const WeightedCardPicker& source);

    std::vector<WeightOption> runtimeOptions;

    const CardList& FallBackCards() const { return sourceDatabase->fallbackCards; }
    const std::vector<WeightOption>& GetRuntimeOptions() const { return runtimeOptions; }
    bool HasEligibleCards() const;

    // Each throws `CardDrawError` when it has nothing to draw from. The unique ones draw only eligible cards.
    static WaveModifierSO& WeightedPick(const std::vector<WeightOption>& list);
    WaveModifierSO& Pick() const { return WeightedPick(runtimeOptions); }
    WaveModifierSO& PickByType(CardType type) const;
    WaveModifierSO& PickUnique(const CardList& excludeList) const;
    WaveModifierSO& PickUniqueByType(CardType type, const CardList& excludeList) const;
    WaveModifierSO& PickRandomFallbackUnique(const CardList& excludeList) const;

    /// Until `RestoreWeights`.
    void DisableCardType(CardType type);
    void RestoreWeights();
    /// For good.
    void RemoveCardType(CardType cardType);

private:
    std::vector<WeightOption> Offerable(const CardList& excludeList) const;

    Ref<const WeightedCardPicker> sourceDatabase;
};

} // namespace orsk
