/*
 * Follows chests from placement through the unlock countdown to the payout, in the menu, in
 * levels, in the background and across relaunches. The chest manager works on the slots in the
 * save, which the tests read directly, and on chests counted in the wallet that wait for a free
 * slot. Menu names count slots from 1, so Chest_1 is Slot(0).
 */
#include "engine/data/json.h"
#include "menu/chests/chest_data.h"
#include "menu/chests/chest_manager.h"
#include "rewards_test.h"

namespace orsk {
namespace {

using enum ChestState;

class SlotChestTest : public RewardsTest {
protected:
    static ChestManager& Chests() { return *ChestManager::Instance(); }
    static ChestSaveData& Slot(int index) { return PlayerSave().chestSlots[index]; }
    static ChestDataSO& Kind(std::string_view id) { return Assets::Get<ChestDataSO>(id); }
};

TEST_F(SlotChestTest, EverySecondIsCountedOnceWhereverThePlayerSpendsIt) {
    Chests().PlaceNewChest(0, "VoidChest_Common");
    Chests().TryStartUnlock(0);
    const DateTime due = Clock::UtcNow().AddSeconds(Kind("VoidChest_Common").openDuration);
    // The due time is fixed once, so the expected rest follows the clock both ways: an hour away
    // takes 3600 seconds off, and a clock put back two hours gives 7200 back.
    const auto expectOnTime = [&] { EXPECT_NEAR(Slot(0).remainingTime, (due - Clock::UtcNow()).TotalSeconds(), 0.3); };

    Advance(30);
    expectOnTime();
    PlayLevelFor(TimeSpan::FromMinutes(5));
    expectOnTime();
    ComeBackAfter(TimeSpan::FromSeconds(1000));
    expectOnTime();
    MinimiseFor(TimeSpan::FromHours(1));
    expectOnTime();
    MinimiseFor(TimeSpan::FromHours(-2));
    expectOnTime();

    const float left = Slot(0).remainingTime;
    MinimiseFor(TimeSpan::FromDays(-400));
    PlayLevelFor({});
    // A jump of 400 days back is not added to the countdown. What counts is the least time seen,
    // the value before the clock went back two hours, hence 7200 seconds less than `left`.
    EXPECT_NEAR(Slot(0).remainingTime, left - 2 * 3600, 10) << "a corrected date keeps the least time seen";
}

TEST_F(SlotChestTest, OneUnlocksAtATimeAndOnlyAWaitingChestFollowsByItself) {
    Chests().PlaceNewChest(0, "BronzeChest");
    Chests().PlaceNewChest(1, "BronzeChest");
    Chests().TryStartUnlock(0);
    Chests().TryStartUnlock(1);
    Chests().PlaceNewChest(2, "SilverChest");
    EXPECT_EQ(Slot(2).state, Queued);

    // Slot 1 was refused while slot 0 ran and stays locked; slot 2 was filled meanwhile and so
    // waits in line. It starts on the return with its whole duration: the rest of the day away
    // does not count towards it.
    ComeBackAfter(TimeSpan::FromDays(1));
    EXPECT_EQ(Slot(0).state, ReadyToOpen);
    EXPECT_EQ(Slot(1).state, Locked);
    EXPECT_EQ(Slot(2).state, Unlocking);
    EXPECT_NEAR(Slot(2).remainingTime, Kind("SilverChest").openDuration, 5);
}

TEST_F(SlotChestTest, DiamondsHurryAChestWhichThenPaysOnce) {
    Chests().PlaceNewChest(0, "BronzeChest");
    player.Tap("Chest_1/Chest");
    player.Tap("ChestDetail/Unlock");
    Hold("Diamond", 4);
    // Four diamonds pay for four taps; the last two must not shorten the time, which leaves about
    // 55 seconds for the wait below to use up.
    for (int tap = 0; tap < 6; ++tap) {
        player.Tap("Chest_1/Chest");
    }
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_NEAR(Slot(0).remainingTime, 55, 5);

    Advance(60);
    const int gold = Held("Gold");
    player.Tap("Chest_1/Chest");
    const int paid = Held("Gold") - gold;
    EXPECT_GE(paid, 150);
    player.WaitUntilVisible("RewardPopup");
    ComeBackAfter({});
    EXPECT_EQ(Slot(0).state, Empty);
    EXPECT_EQ(Held("Gold"), gold + paid);
}

TEST_F(SlotChestTest, TheWalletKeepsTheChestsThatFindNoSlot) {
    Chests().PlaceNewChest(1, "GoldChest");
    Hold("BronzeChest", 3);
    ComeBackAfter({});
    // The gold chest leaves two free slots, so two of the three bronze chests move in.
    EXPECT_EQ(Held("BronzeChest"), 1);

    player.Tap("Chest_2/Chest");
    player.Tap("ChestDetail/Delete");
    PlayLevelFor({});
    EXPECT_EQ(Slot(1).chestID, "BronzeChest");
    EXPECT_EQ(Held("BronzeChest"), 0);
    // The slots of the menu that the level left behind are gone; those of this one answer.
    player.Tap("Chest_2/Chest");
    player.Tap("ChestDetail/Unlock");
    EXPECT_EQ(Slot(1).state, Unlocking);
}

TEST_F(SlotChestTest, WithNoSlotFreeAChestIsSoldOnceAtItsPrice) {
    Hold("BronzeChest", 3);
    Chests().PlacePendingChestResources();
    EXPECT_FALSE(Chests().PlaceNewChest(0, "SilverChest"));
    const int gold = Held("Gold");
    const int price = Kind("SilverChest").fixedOpenAmount;

    Hold("Diamond", price - 1);
    player.Tap("OpenNow");
    EXPECT_EQ(Held("Gold"), gold);
    // One diamond short sold nothing; twice the price pays once and leaves the price over, as the
    // offer is gone after the sale.
    Hold("Diamond", price * 2);
    player.Tap("OpenNow");
    EXPECT_FALSE(player.TapIfAble("OpenNow"));
    EXPECT_EQ(Held("Diamond"), price);
    EXPECT_GT(Held("Gold"), gold);
}

TEST_F(SlotChestTest, AKeyChestLiesLockedUntilItsKeyIsSpent) {
    Kind("BronzeChest").openType = ChestOpenType::Key;
    Kind("BronzeChest").keyType = Resource("BronzeKey");
    EXPECT_TRUE(Chests().PlaceNewChest(0, "BronzeChest"));
    Chests().StartUnlockWithKey(0);
    EXPECT_EQ(Slot(0).state, Locked);
    Hold("BronzeKey", 1);
    Chests().StartUnlockWithKey(0);
    EXPECT_EQ(Slot(0).state, ReadyToOpen);
    EXPECT_EQ(Held("BronzeKey"), 0);
}

TEST_F(SlotChestTest, EntriesThatTheGameCannotShowBlockNothing) {
    // A kind that this version does not know is kept as it was, for a version that knows it.
    PlayerSave().chestSlots = {{"Retired", Unlocking, 0, 50}, {"BronzeChest", Locked}, {}, {"GoldChest", Unlocking}};
    PlayLevelFor({});
    Chests().TryStartUnlock(1);
    EXPECT_EQ(ToJson(Slot(0)), ToJson(ChestSaveData{"Retired", Unlocking, 0, 50}));
    // Neither the unknown chest nor the entry past the shown slots counts as an unlock in
    // progress, though both are saved as Unlocking.
    EXPECT_EQ(Slot(1).state, Unlocking);
    EXPECT_FALSE(Chests().PlaceNewChest(0, "BronzeChest"));
    EXPECT_FALSE(Chests().PlaceNewChest(3, "BronzeChest"));
    EXPECT_EQ((ChestRewardEntry{.minAmount = 5, .maxAmount = 2}.RollAmount()), 5);

    PlayerSave().chestSlots = {{"Retired", Unlocking, 0, 50}, {"BronzeChest", Queued}};
    PlayLevelFor({});
    EXPECT_EQ(Slot(1).state, Unlocking);
}

} // namespace
} // namespace orsk
