#pragma once

#include "core/definitions/ability_strategy.h"

namespace orsk {

enum class CardType {
    Default,
    HeroAbilityUpgrade,
    SpellUpgrade,
    HeroStatUpgrade,
    CreateTower,
    UpgradeTowerStats,
    Resource
};

/// The face of a card.
struct CardData {
    std::string Name;
    Ref<const Sprite> cardIcon;
    CardType Type = CardType::Default;
    RarityType Rarity = RarityType::Common;
    std::vector<std::string> Tags;

    void Fields(Archive& a);
};

/// A card: a reward that a hand offers, or a challenge that a wave brings. Its text is `description`.
///
/// What a card counts during a level lives on the shared asset, until `ResetRuntimeData`.
class WaveModifierSO : public AbilityStrategySO {
public:
    /// The hero, spell or tower that the card belongs to, for the types that have one.
    std::string AssociatedID;
    orsk::CardData CardData;
    /// A line more for the card. It may have slots for the numbers of what the card sets off.
    std::string CardInfo;

    const std::string& ID() const override { return CardData.Name; }
    const Sprite* Icon() const override { return CardData.cardIcon; }

    /// `CardInfo` with its slots filled.
    virtual std::string Note() const { return CardInfo; }
    /// Whether the card may be offered now.
    virtual bool IsEligible() const { return true; }
    /// Called as a level starts and as it ends.
    virtual void ResetRuntimeData() {}
    /// Writes `description` from the card's numbers, so that it tells of the card's next use.
    virtual void UpdateDescription() = 0;

    void Fields(Archive& a) override;
    void Loaded() override { UpdateDescription(); }
};

/// A catalogue of cards.
class WaveModifierDatabaseSO final : public Asset {
public:
    std::vector<Ref<WaveModifierSO>> WaveModifiers;

    void Fields(Archive& a) override;
};

} // namespace orsk
