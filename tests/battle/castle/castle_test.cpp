#include "battle/castle/castle_gameplay_ui.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/health_bar.h"
#include "engine/ui/graphics.h"

namespace orsk {

namespace {

class CastleTest : public FieldTest {};

TEST_F(CastleTest, ItFallsOnceAndCardsNeitherFellNorRaiseIt) {
    Open();
    int falls = 0;
    castle->OnCastleFell.Add(*this, [&] { ++falls; });
    ModifyCastleHealth(-1e9f);
    EXPECT_EQ(castle->CurrentHealth, 1);
    Step();
    EXPECT_EQ(Find<CastleGameplayUI>()->castleHPText->Text(), "1");

    castle->TakeDamage(5, DamageType::Regular);
    castle->TakeDamage(5, DamageType::Regular);
    ModifyCastleHealth(50);
    EXPECT_EQ(castle->CurrentHealth, 0);
    EXPECT_EQ(falls, 1);

    castle->SetHealth(1e9f);
    Find<CastleGameplayUI>()->FullHP();
    Advance(0.5f);
    EXPECT_EQ(Find<CastleGameplayUI>()->hpBar->Value(), 1);
}

TEST_F(CastleTest, UpgradesAreAddedOnce) {
    CastleUpgradeSaveData& bought = PlayerSave().castleUpgrades;
    bought.totalRangeBonus = 2, bought.totalDamageBonus = 5, bought.totalHealthBonus = 100;
    Open();
    castle->object.SetActive(false);
    castle->object.SetActive(true);
    const auto& base = Assets::Get<CastleStats>("Castle");
    EXPECT_EQ(castle->CurrentHealth, base.MaxHealth + 100);
    EXPECT_EQ(castle->Get<Castle>()->Stats.Range, base.stats.Range + 2);
    EXPECT_EQ(castle->Get<Castle>()->Stats.Damage, base.stats.Damage + 5);
}

} // namespace

} // namespace orsk
