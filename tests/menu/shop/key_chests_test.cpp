/*
 * Opens chests with keys, diamonds and adverts, and checks what each way costs and pays. The
 * fixture gives the SilverKeyChest a reward pool of its own and an advert service that succeeds at
 * once, so the number of TraitRunes tells how many openings went through. The later tests cover
 * the reward roll, the chest tile and the opening animation.
 */
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menu/key_chests/key_chest_manager.h"
#include "menu/key_chests/key_chest_roll.h"
#include "menu/key_chests/key_chest_screens.h"
#include "support/save_test.h"
#include "widgets/kit/buttons.h"
#include "widgets/rewards/reward_popup.h"

namespace orsk {

namespace {

class InstantAdverts final : public Component, public IAdService {
public:
    bool IsRewardedAdReady() const override { return true; }
    // Completes inside the call, so the reward is there by the time OpenChestWithAd returns.
    void ShowRewardedAd(Action onCompleted, Action /*onFailed*/) override { onCompleted(); }
};

class KeyChestTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        chests = NewObject("Chests").Add<KeyChestManager>();
        chests->AdService = chests->object.Add<InstantAdverts>();
        chest = Assets::Get<KeyChestConfigSO>("SilverKeyChest");
        // The chest refers to the fixture's pool instead of copying it, so rewards that a test
        // puts in later still count.
        chest->rewardPool = pool;
        pool.rewards = {Row("TraitRune")};
    }

    // The other fields keep their defaults, which give one piece per opening.
    static KeyChestRewardEntry Row(std::string_view id) { return {.resourceType = Wallet().GetByID(id)}; }

    Ref<KeyChestManager> chests;
    Ref<KeyChestConfigSO> chest;
    KeyChestRewardPoolSO pool;
};

TEST_F(KeyChestTest, DiamondsOpenItOnlyWhileKeysAreShort) {
    Wallet().Set(chest->diamondType, chest->diamondCost);
    Give("SilverKey", 1);
    chests->OpenChestWithDiamond(*chest);
    EXPECT_EQ(Held("TraitRune"), 0);
    // The first round opens with the key and, once that is gone, with the diamonds. The second
    // finds neither, so the total stays at two.
    for (int press = 0; press < 2; ++press) {
        chests->OpenChestWithKey(*chest);
        chests->OpenChestWithDiamond(*chest);
    }
    Relaunch();
    EXPECT_EQ(Held("TraitRune"), 2);
    EXPECT_EQ(Held("SilverKey") + Held("Diamond"), 0);
}

TEST_F(KeyChestTest, TheWaysOfferedAreThoseThatThePlayerCanPay) {
    using Labels = std::vector<std::string_view>;
    const auto offered = [this] {
        Labels labels;
        for (const auto& way : chests->GetAvailableStrategies(*chest)) {
            labels.push_back(way->GetUnlockText());
        }
        return labels;
    };
    Wallet().Set(chest->diamondType, chest->diamondCost);
    EXPECT_EQ(offered(), (Labels{"WATCH AD", "USE DIAMOND"}));
    Give("SilverKey", chest->keyCost);
    // A key in hand takes the place of the diamond offer, although the diamonds are still there.
    // The comparison also checks the order.
    EXPECT_EQ(offered(), (Labels{"USE KEY", "WATCH AD"}));
    for (int advert = 0; advert < KeyChestManager::MaxAdsPerChest; ++advert) {
        chests->OpenChestWithAd(*chest);
    }
    EXPECT_EQ(offered(), Labels{"USE KEY"});

    const DropChanceCalculator dice;
    // Repeated because a single random draw could agree by luck.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_TRUE(dice.ShouldDrop(100));
        EXPECT_FALSE(dice.ShouldDrop(-1));
    }
}

TEST_F(KeyChestTest, EachChestHasFiveAdvertsInASharedWindow) {
    // Six presses meet five adverts, so the last one pays nothing.
    for (int press = 0; press < 6; ++press) {
        chests->OpenChestWithAd(*chest);
    }
    EXPECT_EQ(Held("TraitRune"), 5);
    EXPECT_EQ(KeyChestManager::GetRemainingChestAdCount("BronzeKeyChest"), 5);

    Relaunch();
    Clock::Move(TimeSpan::FromHours(23.9));
    EXPECT_TRUE(KeyChestManager::IsChestAdLimitReached("SilverKeyChest"));
    // Completes 23.9 + 0.1 = 24 hours since the adverts were used.
    Clock::Move(TimeSpan::FromHours(0.1));
    EXPECT_EQ(KeyChestManager::GetRemainingChestAdCount("SilverKeyChest"), 5);
}

TEST_F(KeyChestTest, AGuaranteedRowExcludesTheRestAndElementsBecomeInstances) {
    pool.rewards = {Row("Gold"), Row("Diamond"), Row("TowerElementRare")};
    pool.rewards[1].isGuaranteed = pool.rewards[2].isGuaranteed = true;
    pool.rewards[1].dropChance = 0;
    // Replaces the whole row, including the flag set above, and fills it by position, so the order
    // of the fields in KeyChestRewardEntry matters here.
    pool.rewards[2] = {pool.rewards[2].resourceType, 1, true, 1, 3, 2, true};
    const int towers = PlayerSave().towerInstances.Count();
    for (int opening = 0; opening < 4; ++opening) {
        chests->ProcessChestOpening(*chest);
    }
    // Three per opening, times four, make 12. They are stored as towers, so the wallet shows none.
    EXPECT_EQ(PlayerSave().towerInstances.Count(), towers + 12);
    EXPECT_EQ(Held("TowerElementRare"), 0);
    EXPECT_TRUE(RewardPopupController::Ensure().IsOpen());
}

TEST_F(KeyChestTest, TheTileFollowsTheWallet) {
    const KeyChestSlotUI& tile = AddKeyChestSlot(NewCanvas("Tiles"), *chest, chests->AdService);
    Give("Diamond", 1000);
    // No frame is stepped after the gift, so the tile must react to the wallet's change itself.
    EXPECT_TRUE(tile.diamondButton->IsInteractable());
    Give("SilverKey", 1);
    EXPECT_FALSE(tile.diamondButton->IsInteractable());
    tile.keyButton->Click();
    EXPECT_EQ(Held("TraitRune"), 1);
    EXPECT_FALSE(tile.keyButton->IsInteractable());
}

TEST_F(KeyChestTest, TheOpeningAnimationPausesTheGameUntilItShowsTheRewards) {
    const auto reward = std::make_shared<ResourceRewardDisplayData>(chest->chestIcon, 1, chest->keyType);
    AddChestOpeningAnimation(NewCanvas("Overlay")).Show(*chest, chest->openedIcon, {reward});
    // Time stands still during the animation, so it must run on unscaled time or it would never
    // reach the pop-up.
    Advance(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(StepUntil([] { return RewardPopupController::Ensure().IsOpen(); }, 2));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace

} // namespace orsk
