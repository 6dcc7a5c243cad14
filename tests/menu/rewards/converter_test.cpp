/*
 * Converts resources in four settings: a single recipe, helpers that count batches, a catalogue of
 * recipes, and the converter screen. The first three work on the save's wallet, which starts with
 * 100 Gold. The screen test launches the game, and relaunches it at the end to read what was
 * saved.
 */
#include "menu/converter/convertable_database.h"
#include "menu/converter/converter_screen.h"
#include "rewards_test.h"
#include "support/save_test.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

class ConversionTest : public SaveTest {
protected:
    static ResourceConversionSO::Entry Row(std::string_view id, int amount) { return {Wallet().GetByID(id), amount}; }
};

TEST_F(ConversionTest, ARefusalGivesItsReasonAndChangesNothing) {
    Give("BronzeKey", 998);
    // In the third case 65536 * 65536 is 4294967296, which a 32-bit int would wrap to 0 and so
    // find affordable. In the last one 998 + 2 * 1 makes 1000, one above the limit of 999. The
    // cases share one wallet, so a charge made before a refusal would show in the Gold count.
    const struct {
        ResourceConversionSO recipe;
        int batches;
        const char* reason;
    } cases[] = {
        {{{Row("Gold", 0)}, {}}, 0, "Batch sayısı 1+ olmalı."},
        {{{Row("Gold", 0), Row("Diamond", 500)}, {}}, 1, "Geçersiz cost girdisi."},
        {{{Row("Gold", 65536)}, {Row("Diamond", 1)}}, 65536, "Gold yetersiz. Gerekli: 4294967296"},
        {{{Row("Gold", 1)}, {Row("Nothing", 1)}}, 1, "Geçersiz reward girdisi."},
        {{{Row("Gold", 1)}, {Row("BronzeKey", 1)}}, 2, "BronzeKey kapasitesi yetersiz. Sonuç: 1000/999"},
    };
    for (const auto& [recipe, batches, reason] : cases) {
        EXPECT_EQ(recipe.TryConvert(batches, true).Error(), reason);
        EXPECT_EQ(Held("Gold"), 100);
    }
}

TEST_F(ConversionTest, BatchesAreBoundByStockAndByRoom) {
    using namespace ResourceManagerExtensions;
    Give("BronzeKey", 992);
    EXPECT_EQ(GetMaxBatchesPossible(Row("Gold", 10), Row("BronzeKey", 2), false), 10);
    // Stock allows 100 / 10 = 10 batches, but the room for 999 - 992 = 7 keys takes just three
    // pairs.
    EXPECT_EQ(GetMaxBatchesPossible(Row("Gold", 10), Row("BronzeKey", 2), true), 3);
    EXPECT_EQ(TryConvertByInputAmount(Row("Gold", 10), Row("Diamond", 1), 9, true).Error(), "En az 10 Gold gerekir.");

    // 25 Gold holds two whole batches, so 20 is taken and 5 is left alone.
    const Result<Converted> converted = TryConvertByInputAmount(Row("Gold", 10), Row("BronzeKey", 2), 25, true);
    EXPECT_EQ(converted->usedAmount, 20);
    EXPECT_EQ(Held("Gold"), 80);
    EXPECT_EQ(Held("BronzeKey"), 992 + converted->producedAmount);
}

TEST_F(ConversionTest, TheCatalogueFindsRecipesByWhatTheyTakeAndGive) {
    const ResourceTypeSO* gold = Wallet().GetByID("Gold");
    const ResourceTypeSO* diamond = Wallet().GetByID("Diamond");
    const ResourceConversionSO bundle({Row("Gold", 1), Row("Energy", 1)}, {Row("Diamond", 1)});
    const ResourceConversionSO plain({Row("Gold", 1)}, {Row("Diamond", 1)});
    ConvertableDatabaseSO catalogue;
    EXPECT_TRUE(catalogue.Add(bundle) && catalogue.Add(plain) && !catalogue.Add(plain));
    catalogue.ValidateAndClean();

    EXPECT_EQ(catalogue.FindAny(gold, nullptr).size(), 2U);
    // A null output leaves the output open, while a null input finds nothing, although both
    // recipes give Diamond.
    EXPECT_TRUE(catalogue.FindAny(nullptr, diamond).empty());
    // Compares addresses: the catalogue hands back the recipe it was given, so recipes must
    // outlive it. The bundle came first but also takes Energy, so it is no exact match.
    EXPECT_EQ(catalogue.FindFirstExactSingle(gold, diamond), &plain);
    EXPECT_EQ(catalogue.FindContainingAllInputs({gold, Wallet().GetByID("Energy")}).size(), 1U);
    EXPECT_TRUE(catalogue.Remove(plain));
    EXPECT_EQ(catalogue.FindByOutput(diamond).size(), 1U);
}

using ConverterScreenTest = RewardsTest;

TEST_F(ConverterScreenTest, ConvertsTheChosenBatchesDownToTheLastOne) {
    PlayerSave().playerLevel = 19;
    Hold("BronzeKey", 20);
    player.Tap("Shelf/Convert");
    player.Tap("Resource_GoldKey");
    EXPECT_EQ(player.Read("Reason"), "Insufficient stock or capacity.");

    player.Tap("Resource_BronzeKey");
    Slider& slider = *Find<ConverterPanelController>()->batchSlider;
    slider.SetValue(5);
    // A batch takes four keys, so 12 keys pull the slider down from 5 to 3, at a cost of 12.
    Hold("BronzeKey", 12);
    EXPECT_EQ(player.Read("TotalCost"), "12");
    slider.SetValue(2);
    player.Tap("ConvertNow");
    EXPECT_EQ(Held("SilverKey"), 2);

    player.Tap("ConvertNow");
    EXPECT_EQ(player.Read("Reason"), "The conversion was successful!");
    EXPECT_EQ(player.Read("Input/Name"), "Select a resource");
    ComeBackAfter({});
    EXPECT_EQ(Held("BronzeKey"), 0);
    EXPECT_EQ(Held("SilverKey"), 3);
}

} // namespace
} // namespace orsk
