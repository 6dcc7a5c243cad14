/*
 * Covers drawing cards at random and building the pool from the player's loadout. The draw tests
 * use a small set of two weighted cards and one fallback, and compare results by address to tell
 * which card came. The loadout test rebuilds the real pool from the save and compares card names,
 * order included.
 */
#include "progress/cards/card_picker.h"
#include "progress/cards/meta_card_manager.h"
#include "support/save_test.h"

namespace orsk {
namespace {

// A card that does nothing and whose eligibility a test can switch.
class PlainCard final : public WaveModifierSO {
public:
    bool eligible = true;

    bool IsEligible() const override { return eligible; }
    void ExecuteAbility(Object& /*anchor*/) override {}
    void UpdateDescription() override {}
};

class CardDrawTest : public EngineTest {
protected:
    CardDrawTest() {
        heavy.CardData.Type = CardType::CreateTower;
        set.options = {{light, 1}, {heavy, 3}};
        set.fallbackCards = {spare};
    }

    PlainCard light, heavy, spare;
    WeightedCardPicker set;
};

TEST_F(CardDrawTest, DrawsByWeight) {
    const RuntimeCardPicker pool(set);
    int heavies = 0;
    for (int i = 0; i < 2000; ++i) {
        heavies += &pool.Pick() == &heavy ? 1 : 0;
    }
    // Weights 1 and 3 give heavy three draws in four, 1500 of 2000. The margin of 80 is about four
    // standard deviations, so chance alone rarely fails this.
    EXPECT_NEAR(heavies, 1500, 80);
}

TEST_F(CardDrawTest, UniqueDrawsSkipWhatIsDealtOrIneligible) {
    const RuntimeCardPicker pool(set);
    EXPECT_EQ(&pool.PickUnique({heavy}), &light);
    heavy.eligible = false;
    EXPECT_THROW(pool.PickUnique({light}), CardDrawError);
    EXPECT_THROW(pool.PickUniqueByType(CardType::CreateTower, {}), CardDrawError);
    // Unlike the unique draws, PickByType does not ask whether the card is eligible.
    EXPECT_EQ(&pool.PickByType(CardType::CreateTower), &heavy);
    EXPECT_EQ(&pool.PickRandomFallbackUnique({}), &spare);
    EXPECT_THROW(pool.PickRandomFallbackUnique({spare}), CardDrawError);
}

TEST_F(CardDrawTest, ADisabledTypeComesBackAndARemovedOneDoesNot) {
    RuntimeCardPicker pool(set);
    // With light out, heavy alone decides whether the pool still has an eligible card.
    light.eligible = false;
    pool.DisableCardType(CardType::CreateTower);
    EXPECT_FALSE(pool.HasEligibleCards());
    pool.RestoreWeights();
    EXPECT_TRUE(pool.HasEligibleCards());
    pool.RemoveCardType(CardType::CreateTower);
    pool.RestoreWeights();
    EXPECT_FALSE(pool.HasEligibleCards());
    // The pool changes its own options, so the set it was made from keeps both cards.
    EXPECT_EQ(set.options.size(), 2);
}

class CardPoolTest : public SaveTest {
protected:
    /// The cards of the pool that belong to someone.
    static std::vector<std::string> OwnedCards() {
        // The picker reflects the loadout as it was when last built, so it is rebuilt before the
        // names are read.
        MetaCardManager::Ensure().RebuildPicker();
        std::vector<std::string> names;
        for (const WeightOption& option : MetaCardManager::Instance()->RuntimePicker->runtimeOptions) {
            if (!option.card->AssociatedID.empty()) {
                names.push_back(option.card->AssetName());
            }
        }
        return names;
    }
};

TEST_F(CardPoolTest, FollowsTheLoadout) {
    using Names = std::vector<std::string>;
    // The starting loadout has three towers, a hero and a spell. A tower brings a build card and
    // an upgrade card, the other two an upgrade card each.
    EXPECT_EQ(OwnedCards(), (Names{"BuildArcher", "BuildBomber", "BuildMagic", "UpgradeArcher", "UpgradeBomber",
                                   "UpgradeMagic", "UpgradeBjorn", "UpgradeMeteor"}));

    // Instances that cannot be found give way to the older lists.
    PlayerSaveData& save = PlayerSave();
    // Neither "gone" nor the empty id matches an instance, so Fire and Haste come from the older
    // fields. Empty entries there add no card, and the empty hero id drops Bjorn's upgrade.
    save.equippedTowerInstanceIDs = {"gone", ""};
    save.equippedTowerIDs = {"Fire", ""};
    save.equippedSpellInstanceID = "gone";
    save.equippedSpellID = "Haste";
    save.equippedHeroID = "";
    EXPECT_EQ(OwnedCards(), (Names{"BuildFire", "UpgradeFire", "UpgradeHaste"}));
}

} // namespace
} // namespace orsk
