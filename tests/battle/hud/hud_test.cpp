/*
 * Plays a level through its HUD and compares what the player can read with the state of the
 * managers behind it. Covered are loot on its way to the counters, the level-up ladder, calling
 * waves, difficulty, floating texts and the note panels. Each test calls Start first and then
 * fires events or calls managers directly, so that amounts and times are known.
 */
#include "battle/cards/card_manager.h"
#include "battle/hud/challenge_info_panel.h"
#include "battle/hud/floating_text.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/level/level_session_test.h"
#include "battle/level/level_up_controller.h"
#include "battle/level/session_loot.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

namespace orsk {

namespace {

using driver::Player;

class Hud : public LevelSessionTest {
protected:
    void AwaitSpawning() {
        ASSERT_TRUE(StepUntil([] { return !WaveManager::Instance()->WaveAlreadyCalled; }, 120));
    }
};

TEST_F(Hud, LootCountsAsItLandsAndExperienceGoesStraightToTheWallet) {
    Start();
    Drop("Gold", 7);
    Drop("Gold", 1);
    Drop("XP", 31);
    Drop("ReviveShard", 1);
    // The bag is still flying here, so the counter must not have moved although the gold has been
    // dropped.
    Advance(0.9f);
    EXPECT_EQ(Player::Read("LootGold/Amount"), "0");
    EXPECT_TRUE(Player::Sees("ItemBag"));

    Advance(1);
    EXPECT_EQ(Player::Read("LootGold/Amount"), "8");
    EXPECT_EQ(Player::Read("XPBar/Text"), "31/100");
    EXPECT_EQ(Owned("XP"), 31);
    // Two entries, gold and the shard: the two drops of gold are merged, and experience is not
    // part of the session's loot.
    EXPECT_EQ(LootManager::Instance()->GetSessionLootSummary().Count(), 2);
    player.WaitUntilGone("ItemBag");
    EXPECT_FALSE(Player::Sees("XPFly"));
}

TEST_F(Hud, TheLadderPassesSeveralLevelsAtOnceAndComparesUnrounded) {
    Start();
    GameplayLevelUpController& ladder = *GameplayLevelUpController::Instance();
    std::string reported;
    ladder.OnLevelProgressChanged.Add(*this, [&](int progress, int needed, int level) {
        reported += Format("{0}/{1}@{2} ", progress, needed, level);
    });
    const CardManager& hand = *CardManager::Instance();
    // A hand already on show is counted through IsBusy, the waiting ones through OwedHands.
    const auto hands = [&] { return hand.OwedHands() + (hand.IsBusy() ? 1 : 0); };
    const int before = hands();
    for (const int gain : {260, 190, 240, 1}) {
        ladder.AddProgress(gain);
    }
    // Each gain reports once, even where 260 passes two levels and leaves 10. 190 then fills the
    // 200 exactly and passes. The next need is shown as 240 but is a little more before rounding,
    // so 240 does not pass and one more does, with 1 left over.
    EXPECT_EQ(reported, "10/200@3 0/240@4 240/240@4 1/288@5 ");
    EXPECT_EQ(hands() - before, 4) << "one hand for each level passed";
}

TEST_F(Hud, TheCallButtonCountsDownAndIsGoneAfterTheLastWave) {
    Start();
    WaveManager& waves = *WaveManager::Instance();
    // The waves run on without any defence being built, so the castle needs health that they
    // cannot use up.
    CastleAt().CurrentHealth = CastleAt().MaxHealth = 1e9f;
    // With its listeners gone, this event passes on no loot from the waves.
    LootEvents::OnLootDropped.Clear();
    EXPECT_TRUE(Audio::PlayingMusic().empty());

    waves.OnWaveEnd();
    // The countdown ends between 4.9 and 5.2 seconds after the wave's end, and then calls the next
    // wave by itself.
    Advance(4.9f);
    EXPECT_FALSE(waves.WaveAlreadyCalled);
    Advance(0.3f);
    EXPECT_TRUE(waves.WaveAlreadyCalled);
    EXPECT_FALSE(Player::Sees("CallWave"));
    AwaitSpawning();
    EXPECT_EQ(Audio::PlayingMusic(), "GameplayMusic");

    // Each turn waits for spawning to finish, because the button is hidden while a wave is being
    // called and could not be tapped.
    while (waves.CanSpawnNextWave()) {
        player.Tap("CallWave");
        AwaitSpawning();
    }
    Step();
    EXPECT_FALSE(Player::Sees("CallWave"));
    EXPECT_EQ(Player::Read("WaveText"), Format("WAVE    {0} / {0}", waves.TotalWaves()));
}

TEST_F(Hud, ALevelStartsWithTheSelectedDifficultysMultipliers) {
    Start();
    // The difficulty is saved before the level loads, since the multipliers are taken at its
    // start.
    PlayerSave().selectedDifficulty = MapDiffuculty::Nightmare;
    Scenes::Load("Level_2");
    Step(2);
    EXPECT_EQ(WaveManager::Instance()->HealthMultiplier, 1.6f);
    EXPECT_EQ(WaveManager::Instance()->SpeedMultiplier, 1.2f);
}

TEST_F(Hud, CriticalHitsAreMarkedAndReusedTextsStartClean) {
    Start();
    FloatingTextSpawner& spawner = *FloatingTextSpawner::Instance();
    const auto show = [&](StatusEffectType type, bool critical) -> const FloatingText& {
        // Clearing first leaves one text in play, so Find can only return the new one.
        spawner.DespawnAllFloatingTexts();
        spawner.ShowFloatingText({}, 12.6f, type, critical);
        return *Find<FloatingText>();
    };
    EXPECT_EQ(show(StatusEffectType::None, false).text, "13");
    EXPECT_NE(show(StatusEffectType::None, true).color, Color::White);
    // This follows a coloured critical text, so white shows that a reused object does not keep its
    // last colour.
    const FloatingText& burn = show(StatusEffectType::Burn, true);
    EXPECT_EQ(burn.text, "13!");
    EXPECT_EQ(burn.color, Color::White);
    EXPECT_TRUE(burn.icon);

    Advance(1.3f);
    EXPECT_FALSE(Find<FloatingText>());
}

TEST_F(Hud, AFloodOfTextsKeepsTheNewestAndMakesNoMoreObjects) {
    Start();
    FloatingTextSpawner& spawner = *FloatingTextSpawner::Instance();
    const auto flood = [&] {
        for (int i = 0; i < 1000; ++i) {
            spawner.ShowFloatingText({}, float(i), StatusEffectType::None, false);
            spawner.ShowFloatingTextWithText({}, "+", Color::Green);
        }
    };
    flood();
    const int shown = Count(spawner.Shown());
    EXPECT_LT(shown, 1000);
    EXPECT_EQ(spawner.Shown().back()->text, "+");
    // Each round adds a number and then a plus, so the last number stands just before the last
    // plus.
    EXPECT_EQ(spawner.Shown().end()[-2]->text, "999");

    // The texts that gave way are used again, rather than made anew.
    const int objects = FindAll<FloatingText>(Hidden::Include).Count();
    Advance(1.3f);
    flood();
    EXPECT_EQ(FindAll<FloatingText>(Hidden::Include).Count(), objects);
    EXPECT_EQ(Count(spawner.Shown()), shown);
}

TEST_F(Hud, NotesOpenAndClose) {
    Start();
    ChallangeInfoPanel::Instance()->PrepareChallangeInfo("Enemies are faster.");
    player.Tap("Challenge");
    player.WaitUntilVisible("\"Enemies are faster.\"");
    player.Tap("ChallengePanel/Close");
    player.WaitUntilGone("ChallengePanel");

    GameplayUI::Instance()->SetWaveInfo({{"Raider", 3}, {"Troll", 1}});
    // One line for each kind, in the order given.
    EXPECT_EQ(GameplayUI::Instance()->waveInfoText->Text(), "Enemies:\n• Raider: 3\n• Troll: 1");
    player.Tap("WaveInfo/Close");
    EXPECT_FALSE(Player::Sees("WaveInfo"));
}

} // namespace

} // namespace orsk
