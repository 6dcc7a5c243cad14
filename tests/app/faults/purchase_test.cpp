/*
 * Makes each purchase of a table in a running game and compares the saves that it asks for with
 * the record from before it. The fixture opens the scene, fills the wallet, runs the row's
 * preparation and only then turns real saving off, so that every skipped save leaves a copy of the
 * record in a list. The test takes the record before and after the purchase, has the row's two
 * predicates confirm that it went through, and then puts the same two questions to each copy. A
 * new way to pay needs only a new row, provided that its price and goods can be told from two
 * records.
 */
#include "battle/cards/card_manager.h"
#include "battle/cards/reroll.h"
#include "battle/castle/castle_health.h"
#include "battle/level/input_manager.h"
#include "battle/level/level_manager.h"
#include "battle/level/revive.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "core/definitions/definition_database.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/upgrades/merge_service.h"
#include "core/upgrades/upgrade_service.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "menu/campaign/level_carousel.h"
#include "menu/campaign/level_start.h"
#include "menu/castle/castle_upgrade_manager.h"
#include "menu/chests/chest_manager.h"
#include "menu/converter/resource_conversion.h"
#include "menu/key_chests/key_chest_manager.h"
#include "menu/offers/offer_manager.h"
#include "menu/shop/daily_offers.h"
#include "menu/startup/popup_flow.h"
#include "menu/summons/summon_manager.h"
#include "menu/upgrades/instance_page.h"
#include "menu/upgrades/upgrade_screen.h"
#include "progress/campaign/level_database.h"
#include "progress/heroes/awakening.h"
#include "progress/heroes/hero_levelling.h"
#include "progress/heroes/hero_progression.h"
#include "progress/heroes/traits.h"
#include "progress/quests/quest_manager.h"
#include "support/game_test.h"
#include "support/older_records.h"
#include "widgets/kit/buttons.h"

namespace orsk {
namespace {

using driver::Player;

// A resource without a row counts as 0, so a first key or shard compares like any other gain: no
// row before and 1 after reads as 0 and 1.
int Held(const PlayerSaveData& record, std::string_view id) {
    const auto row = std::ranges::find(record.resources, id, &ResourceSaveData::resourceID);
    return row == record.resources.end() ? 0 : row->amount;
}

// Only a strict drop in the balance counts. A purchase that takes 100 of 5000 Gold gives 4900 <
// 5000, while an unchanged balance is neither spent nor gained.
bool Spent(const PlayerSaveData& before, const PlayerSaveData& after, std::string_view id) {
    return Held(after, id) < Held(before, id);
}
bool Gained(const PlayerSaveData& before, const PlayerSaveData& after, std::string_view id) {
    return Held(after, id) > Held(before, id);
}

/// Any resource more, any hero more, or any tower or spell more.
bool GainedAnything(const PlayerSaveData& before, const PlayerSaveData& after) {
    // The rows walked are those of the later record, so a resource that is new in it is compared
    // with 0. A price paid in one resource does not hide a gain in another: a SilverKey fewer and
    // some Gold more is still a gain.
    const auto more = [&](const ResourceSaveData& row) { return row.amount > Held(before, row.resourceID); };
    // A hero counts only if the later record has it unlocked and the earlier one does not, so a
    // changed entry of a hero already owned is no gain.
    const auto unlocked = [&](const auto& entry) {
        return entry.second.isUnlocked && !before.heroes.ValueOr(entry.first).isUnlocked;
    };
    // Towers and spells are compared by the number of instances, so a higher level or rarity of an
    // instance already held does not count here. The rows that sell those read the level or the
    // rarity instead.
    return std::ranges::any_of(after.resources, more) || std::ranges::any_of(after.heroes, unlocked) ||
           after.towerInstances.Count() > before.towerInstances.Count() ||
           after.spellInstances.Count() > before.spellInstances.Count();
}

// The daily quests are searched before the weekly ones, so an id present in both gives the daily
// progress. A quest that is not active gives 0, the same as one not yet begun.
int Progress(const PlayerSaveData& record, std::string_view questID) {
    for (const QuestSaveData* scope : {&record.dailyQuests, &record.weeklyQuests}) {
        const auto quest = std::ranges::find(scope->activeQuests, questID, &QuestInstanceData::questID);
        if (quest != scope->activeQuests.end()) {
            return quest->progress;
        }
    }
    return 0;
}

// Instances are keyed by their own id, so the tower is found by its definition. The pointer leads
// into the record passed in and must not outlive it, and it is null when the record has no such
// tower; the rows that compare levels dereference it, and so rely on the save starting with one.
const TowerInstanceData* Archer(const PlayerSaveData& record) {
    const auto archer = std::ranges::find(record.towerInstances, std::string("Archer"),
                                          [](const auto& entry) { return entry.second.DefinitionID; });
    return archer == record.towerInstances.end() ? nullptr : &archer->second;
}

// The assets and the wallet are reached through functions because the table of purchases is built
// before main runs, when no game has been launched. The lookup happens when a row's function is
// called, by which time the fixture has launched one.
const HeroInnitSO& Bjorn() { return Assets::Get<HeroInnitSO>("Bjorn"); }
const HeroInnitSO& Thor() { return Assets::Get<HeroInnitSO>("Thor"); }
const KeyChestConfigSO& SilverKeyChest() { return Assets::Get<KeyChestConfigSO>("SilverKeyChest"); }
ResourceManager& Wallet() { return *ResourceManager::Instance(); }
// Adds to whatever is already held, where Set in the fixture replaces the balance.
void Give(std::string_view id, int amount) { Wallet().Earn(Wallet().GetByID(id), amount); }

/// One way to pay for something, and how a record shows the price taken and the goods given.
struct Purchase {
    // Also the last part of the test's name, so it must be unique in the table and made of letters
    // and digits, as GoogleTest requires.
    const char* name;
    /// The home screen when empty.
    std::string scene;
    // May be left out. It runs before the first record is taken, so what it gives is part of the
    // starting state and is not mistaken for goods.
    std::function<void(const Player&)> prepare;
    // The record after the purchase is taken as soon as this returns, so a purchase that takes
    // several frames has to wait for its own end in here.
    std::function<void(const Player&)> buy;
    // Both are asked of the finished purchase, where they must be true, and of every save on the
    // way, where they must agree. A price need not be a currency: a used advert, a claimed gift or
    // the towers consumed by a merge will do.
    std::function<bool(const PlayerSaveData& before, const PlayerSaveData& written)> paid, had;
};

// GoogleTest finds this by its name and the type of its argument. Without it, a failure would show
// the parameter as raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

/// A purchase that a kill interrupts must leave the price and the goods both in the file, or neither. The record is
/// taken at every save that reaches the file; the quests count spends and the energy saves its own, each at once.
class PurchaseTest : public GameTest, public testing::WithParamInterface<Purchase> {
protected:
    void SetUp() override {
        const Purchase& purchase = GetParam();
        options.developer = purchase.scene == "LevelSelect";
        // The underscore matters. "Level_5" launches Level_2 first and is loaded from there by
        // OpenLevel, while "LevelSelect" lacks the prefix and is launched directly, as is the
        // empty name.
        Launch(purchase.scene.starts_with("Level_") ? "Level_2" : purchase.scene);
        MetaSaveManager::EnsureLoaded();
        // Set before a level is loaded or a screen is tapped, so that both find the tutorials
        // recorded as completed.
        PlayerSave().tutorialInGameCompleted = PlayerSave().tutorialMetaCompleted = true;
        if (purchase.scene.starts_with("Level_")) {
            OpenLevel(purchase.scene);
        } else {
            Step(2);
            // With its list of steps emptied, the popup flow has none left to run while the rows
            // tap their way through the menus.
            Find<MetaPopupFlowController>()->stepBehaviours.clear();
            // A fatal failure in SetUp makes GoogleTest skip the test body, so no purchase is
            // tried under a loading screen that stays.
            ASSERT_TRUE(StepUntil([] { return !Player::Sees("LoadingScreen"); }));
            QuestManager::Instance()->ForceReinitialize();
        }
        // Replaces the balances that the launch left, so every row starts with the same 5000 of
        // each, unless its own preparation changes them. A price above that would be refused, and
        // the test would fail at its check that the price was paid.
        for (const char* currency : {"Gold", "Diamond"}) {
            Wallet().Set(Wallet().GetByID(currency), 5000);
        }
        // Calling an empty std::function throws, and several rows have no preparation.
        if (purchase.prepare) {
            purchase.prepare(player);
        }
        // Nothing reaches the file from here on, and each save that would have says so.
        MetaSaveManager::Instance()->PreviewMigrationMode = true;
        // The text has to match the message that the save manager logs for a skipped save, since
        // this line is the only source of the copies. The listener is added after the preparation,
        // so the saves made there are not among them.
        Log::OnMessage().Add(saves, [this](LogLevel /*level*/, const std::string& line) {
            if (Contains(line, "Save() skipped")) {
                // The copy is taken while the message is being handled, so it shows the purchase
                // as far as it had come at that moment, not its final state.
                written.push_back(Now());
            }
        });
    }

    /// With a tower built, and a hand of cards on the table.
    void OpenLevel(const std::string& scene) {
        Scenes::Load(scene);
        Step(2);
        CardManager& hand = *CardManager::Instance();
        // The hand is put away while the tower is placed and brought back once that is done, so
        // the level ends up with both a tower and cards.
        hand.DeactivateCards();
        InputManager::SetInteractionLock(false);
        // The search yields an iterator to a pointer, hence the two dereferences. It relies on the
        // level having at least one free node.
        Node& node = **std::ranges::find_if(InstantiateTower::Instance()->nodes, &Node::IsFree);
        // The first call chooses the tower that is to be placed and the second puts it on the
        // node, so their order matters. The steps that follow give the game two frames to take it
        // in.
        InstantiateTower::Instance()->EnableTowerPlacementFromReward("Archer");
        InstantiateTower::Instance()->TryPlaceRewardTowerOnNode(node);
        Step(2);
        hand.ActivateCards();
        hand.ActivateCards();
    }

    /// What a save would write now.
    static PlayerSaveData Now() {
        PlayerSaveData record = PlayerSave();
        // The balances come from the wallet, which is where spending and earning take place. The
        // rows copied with the record could lag behind it, and the predicates would then miss a
        // price just paid.
        record.resources = Wallet().ToSaveData();
        return record;
    }

    // In the order in which the saves were asked for; a failure reports the position counted from
    // 1.
    std::vector<PlayerSaveData> written;
    /// Gone before the record of the saves, as the game saves once more as it quits.
    Referable saves;
};

TEST_P(PurchaseTest, NoSaveHoldsThePriceWithoutTheGoods) {
    const Purchase& purchase = GetParam();
    // Taken after the whole of SetUp, so it already includes the prepared goods, the full wallet
    // and any screen opened on the way.
    const PlayerSaveData before = Now();
    purchase.buy(player);
    const PlayerSaveData after = Now();
    // These two come first because a refused purchase would otherwise pass: with nothing paid and
    // nothing had, every save agrees. They are fatal, as the comparison below means little without
    // a purchase.
    ASSERT_TRUE(purchase.paid(before, after));
    ASSERT_TRUE(purchase.had(before, after));
    for (std::size_t save = 0; save < written.size(); ++save) {
        // Both false is a save from before the exchange and both true is one from after it, and
        // either is fine. For the daily offer, a copy with less Gold whose slot is not yet marked
        // as purchased gives true against false, and fails.
        EXPECT_EQ(purchase.paid(before, written[save]), purchase.had(before, written[save]))
            << "save " << save + 1 << " of " << written.size() << " holds the price, or the goods, alone";
    }
}

// A reference to the live slots, so a row can write an offer straight into them.
std::vector<DailyOfferSlotData>& Slots() { return DailyOffersManager::SaveData().slots; }
void OpenDailyOffers(const Player& player) {
    player.Tap("Shop");
    player.Tap("DailyTab");
}

// These two read the maps keyed by definition, not the instances that Archer() searches, for the
// rows that upgrade towers and spells in the older records.
int OlderSpellLevel(const PlayerSaveData& record) { return record.spells.ValueOr("Wildfire").level; }
int OlderArcherLevel(const PlayerSaveData& record) { return record.towers.ValueOr("Archer").level; }

bool SpentGold(const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); }
bool SpentDiamonds(const PlayerSaveData& before, const PlayerSaveData& after) {
    return Spent(before, after, "Diamond");
}

// Members have to be named in the order of their declaration, and those left out stay empty: no
// scene means the home screen, and no prepare means nothing to do first.
const Purchase Purchases[] = {
    {.name = "DailyOffer",
     .prepare =
         [](const Player& player) {
             OpenDailyOffers(player);
             // Written after the tab has been opened, so that opening it cannot replace the offer.
             // A fixed offer lets the predicates name the currency and the goods, whatever the
             // shop would have shown.
             Slots()[0] = {0, true, false, "TraitRune", 2, "Gold", 70};
         },
     .buy = [](const Player&) { DailyOffersManager::Instance()->PurchaseOffer(0); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             // The mark and the rune are both part of the goods. A save with the Gold gone and the
             // rune added, but the slot still for sale, counts as not had and fails against the
             // price.
             return after.dailyOffers.slots[0].isPurchased && Gained(before, after, "TraitRune");
         }},
    {.name = "DailyOfferSlot",
     .prepare = OpenDailyOffers,
     .buy = [](const Player&) { DailyOffersManager::Instance()->UnlockSlot(4); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had = [](const PlayerSaveData&, const PlayerSaveData& after) { return after.dailyOffers.slots[4].isUnlocked; }},
    {.name = "DailyOffersRefresh",
     .prepare =
         [](const Player& player) {
             OpenDailyOffers(player);
             // Gives the refresh a purchased slot to clear. If the slot were unsold from the
             // start, the goods would seem to be there before anything was paid.
             Slots()[0].isPurchased = true;
         },
     .buy = [](const Player&) { DailyOffersManager::Instance()->ManualRefresh(50); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Diamond"); },
     .had = [](const PlayerSaveData&, const PlayerSaveData& after) { return !after.dailyOffers.slots[0].isPurchased; }},
    {.name = "ShopItem",
     .prepare =
         [](const Player& player) {
             player.Tap("Shop");
             player.Tap("ShardsTab");
         },
     .buy = [](const Player& player) { player.Tap("shards_thor/Buy"); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Diamond"); },
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return Gained(before, after, "ThorShard"); }},
    {.name = "Offer",
     .buy = [](const Player&) { OfferManager::Take(*OfferManager::GetOfferByID("starter_pack_3day")); },
     .paid = [](const PlayerSaveData&,
                const PlayerSaveData& after) { return after.purchasedOfferIds.Contains("starter_pack_3day"); },
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return Gained(before, after, "BronzeKey"); }},
    {.name = "Summon",
     .buy =
         [](const Player& player) {
             // The price here is the free summon, so this row leaves the flag as the new save has
             // it; SummonForShards clears it and then makes the same two taps.
             player.Tap("Summon");
             player.Tap("SummonButton");
         },
     .paid = [](const PlayerSaveData&, const PlayerSaveData& after) { return !after.hasFreeSummon; },
     .had = GainedAnything},
    {.name = "Upgrade",
     .prepare = [](const Player&) { Give("ArcherTowerScroll", 10); },
     .buy =
         [](const Player&) {
             // The upgrade acts on one instance, so it is named by the id of the tower held and
             // not by its definition.
             UpgradeService().TryUpgradeInstance(Archer(PlayerSave())->InstanceID, EntityType::Tower);
         },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return Archer(after)->Level > Archer(before)->Level; }},
    {.name = "Merge",
     .prepare =
         [](const Player&) {
             for (const char* id : {"Archer_2", "Archer_3"}) {
                 // Copied by value before the map is written to, as an insertion could move the
                 // entry that the pointer leads to.
                 TowerInstanceData copy = *Archer(PlayerSave());
                 // The id inside the instance has to equal its key in the map, since the merge
                 // below names the towers by it.
                 copy.InstanceID = id;
                 PlayerSave().towerInstances[id] = copy;
             }
         },
     .buy =
         [](const Player&) {
             std::string merged;
             // A fatal assertion leaves only this lambda. The test goes on to its own check of the
             // price, which then fails too.
             ASSERT_EQ(MergeService().TryMergeTowerInstances({Archer(PlayerSave())->InstanceID, "Archer_2", "Archer_3"},
                                                             merged),
                       MergeService::MergeResult::Success);
         },
     .paid = [](const PlayerSaveData&,
                const PlayerSaveData& after) { return !after.towerInstances.Contains("Archer_2"); },
     .had = [](const PlayerSaveData&,
               const PlayerSaveData& after) { return Archer(after)->Rarity == RarityType::Rare; }},
    {.name = "HeroLevel",
     .prepare = [](const Player&) { Give("XPBoosterLevel4", 2); },
     .buy = [](const Player&) { HeroStatUpgradeManager::TryLevelUp(Bjorn()); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             return after.heroes.ValueOr("Bjorn").CurrentLevel > before.heroes.ValueOr("Bjorn").CurrentLevel;
         }},
    {.name = "Awakening",
     .prepare = [](const Player&) { Give("BjornShard", 10); },
     .buy = [](const Player&) { MetaAwakenManager::TryAwakenInMeta(Bjorn()); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "BjornShard"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             return after.heroes.ValueOr("Bjorn").AwakeningLevel > before.heroes.ValueOr("Bjorn").AwakeningLevel;
         }},
    {.name = "Trait",
     .prepare = [](const Player&) { Give("TraitRune", 5); },
     .buy = [](const Player&) { MetaTraitManager::TryRollTraitForHero("Bjorn", 0); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "TraitRune"); },
     .had = [](const PlayerSaveData&,
               const PlayerSaveData& after) { return !after.heroes.ValueOr("Bjorn").equippedTraitIDs.empty(); }},
    {.name = "Castle",
     .prepare = [](const Player&) { PlayerSave().playerLevel = 30; },
     .buy = [](const Player&) { CastleUpgradeManager::Instance()->UpgradeNext(); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             return after.castleUpgrades.totalUpgrades > before.castleUpgrades.totalUpgrades;
         }},
    {.name = "Converter",
     .buy =
         [](const Player&) {
             // A recipe made on the spot, 100 Gold for one BronzeKey, so the row does not depend
             // on any recipe of the game. One conversion takes the wallet from 5000 to 4900.
             const ResourceConversionSO recipe({{Wallet().GetByID("Gold"), 100}}, {{Wallet().GetByID("BronzeKey"), 1}});
             ASSERT_TRUE(recipe.TryConvert(1, true));
         },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Gold"); },
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return Gained(before, after, "BronzeKey"); }},
    {.name = "KeyChestAdvert",
     .prepare =
         [](const Player& player) {
             player.Tap("Shop");
             player.Tap("ChestsTab");
         },
     .buy =
         [](const Player& player) {
             player.Tap("BronzeKeyChest/Advert");
             // The advert has to run before it can be collected, and the reward comes with that
             // last tap, so the purchase is not over until then.
             player.WaitUntilVisible("Advert/Collect");
             player.Tap("Advert/Collect");
         },
     .paid =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             // No currency pays for this chest. The price is the use of its advert, counted for
             // each chest by its id.
             return after.chestRewardedAdUsed.ValueOr("BronzeKeyChest") >
                    before.chestRewardedAdUsed.ValueOr("BronzeKeyChest");
         },
     .had = GainedAnything},
    {.name = "ChestHurry",
     .prepare =
         [](const Player&) {
             ChestManager::Instance()->PlaceNewChest(0, "BronzeChest");
             // The unlocking has to be under way before the purchase, which shortens the time that
             // is left. Both calls belong to the preparation, so the first record already holds
             // the running time.
             ChestManager::Instance()->TryStartUnlock(0);
         },
     .buy = [](const Player&) { ChestManager::Instance()->Accelerate(0); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Diamond"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             return after.chestSlots[0].remainingTime < before.chestSlots[0].remainingTime;
         }},
    {.name = "Reroll",
     .scene = "Level_5",
     .buy = [](const Player&) { CardManager::Instance()->RequestReroll(); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Diamond"); },
     .had = [](const PlayerSaveData&,
               const PlayerSaveData&) { return RerollManager::Instance()->GetRemainingRerolls() < 3; }},
    {.name = "LevelStart",
     .buy = [](const Player&) { StartCampaignLevel(LevelDatabase::Get().levels[0]); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Energy"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             // The goods are the level entered and the battle counted by the daily quest. A save
             // that has the energy spent and the level set, but not yet the quest, is caught as
             // well.
             return after.currentLevelId == LevelDatabase::Get().levels[0].id &&
                    Progress(after, "daily_battles") > Progress(before, "daily_battles");
         }},
    {.name = "CarouselStart",
     .scene = "LevelSelect",
     .prepare = [](const Player&) { PlayerSave().currentLevelId.clear(); },
     .buy = [](const Player&) { Find<PlayButtonHandler>()->OnPlayPressed(); },
     .paid = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Spent(before, after, "Energy"); },
     .had = [](const PlayerSaveData&, const PlayerSaveData& after) { return !after.currentLevelId.empty(); }},
    {.name = "OlderSpellUpgrade",
     .prepare = [](const Player&) { GiveOlderSpell(); },
     .buy =
         [](const Player&) {
             // Opening the page for the spell comes first, as the button on the panel upgrades
             // whatever the page shows. The button is clicked directly, without a tap on the
             // screen.
             MetaUpgradeUIManager::Instance()->Open("Wildfire", DefinitionType::Spell);
             MetaUpgradeUIManager::Instance()->spellUpgradePanel->upgradeButton->Click();
         },
     .paid = SpentGold,
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return OlderSpellLevel(after) > OlderSpellLevel(before); }},
    {.name = "TutorialTowerUpgrade",
     .buy = [](const Player&) { MetaUpgradeUIManager::ForceUpgradeTower(); },
     .paid = SpentGold,
     .had = [](const PlayerSaveData& before,
               const PlayerSaveData& after) { return OlderArcherLevel(after) > OlderArcherLevel(before); }},
    {.name = "HeroUnlock",
     .prepare = [](const Player&) { Give("ThorShard", Thor().requiredShardCost); },
     .buy = [](const Player&) { ASSERT_TRUE(TryUnlockHero(Thor())); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "ThorShard"); },
     .had = [](const PlayerSaveData&, const PlayerSaveData& after) { return after.heroes.ValueOr("Thor").isUnlocked; }},
    {.name = "HeroLevelCap",
     .prepare = [](const Player&) { Give("LevelCapCrystal", 5); },
     .buy = [](const Player&) { ASSERT_TRUE(TryRaiseHeroLevelCap("Bjorn")); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "LevelCapCrystal"); },
     .had =
         [](const PlayerSaveData& before, const PlayerSaveData& after) {
             // The cap is raised without touching the hero's level, so it is the override that
             // shows the goods.
             return after.heroes.ValueOr("Bjorn").LevelCapOverride > before.heroes.ValueOr("Bjorn").LevelCapOverride;
         }},
    {.name = "SummonForShards",
     .prepare =
         [](const Player&) {
             // A free summon would be used up in place of the shards, and the price of this row
             // would never be paid.
             PlayerSave().hasFreeSummon = false;
             Give("CommonSummonShard", 10);
         },
     .buy =
         [](const Player& player) {
             player.Tap("Summon");
             player.Tap("SummonButton");
         },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "CommonSummonShard"); },
     .had = GainedAnything},
    {.name = "SummonForAdvert",
     .buy =
         [](const Player&) {
             // Nothing leaves the wallet for this one, so its price is read from the day's count
             // of summons by advert.
             ASSERT_TRUE(SummonManager::Instance()->PerformSummon(SummonPoolType::Common, false, true));
         },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return after.dailyAdSummonCount > before.dailyAdSummonCount; },
     .had = GainedAnything},
    {.name = "KeyChestForKeys",
     .prepare = [](const Player&) { Give("SilverKey", SilverKeyChest().keyCost); },
     .buy = [](const Player&) { KeyChestManager::Instance()->OpenChestWithKey(SilverKeyChest()); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "SilverKey"); },
     .had = GainedAnything},
    {.name = "KeyChestForDiamonds",
     .prepare = [](const Player&) { Wallet().Set(Wallet().GetByID("SilverKey"), 0); },
     .buy = [](const Player&) { KeyChestManager::Instance()->OpenChestWithDiamond(SilverKeyChest()); },
     .paid = SpentDiamonds,
     .had = GainedAnything},
    {.name = "ChestWithNoRoom",
     .prepare =
         [](const Player& player) {
             // Fills every slot, so that the further chest below finds none free and the game
             // offers to open it at once for diamonds.
             for (int slot = 0; slot < Count(PlayerSave().chestSlots); ++slot) {
                 ChestManager::Instance()->PlaceNewChest(slot, "BronzeChest");
             }
             ChestManager::Instance()->PlaceNewChest(0, "BronzeChest");
             // The offer has to be on the screen before the first record is taken, so that the
             // purchase itself is a single tap.
             player.WaitUntilVisible("ChestSlotsFull/OpenNow");
         },
     .buy = [](const Player& player) { player.Tap("ChestSlotsFull/OpenNow"); },
     .paid = SpentDiamonds,
     .had = GainedAnything},
    {.name = "GoldForAdvert",
     .prepare = [](const Player& player) { player.Tap("GoldPlus"); },
     .buy =
         [](const Player& player) {
             // The daily use of the advert is the price and Gold the goods, so here a rise in Gold
             // is what the row expects.
             player.Tap("ForAdvert/Buy");
             player.WaitUntilVisible("Advert/Collect");
             player.Tap("Advert/Collect");
         },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return after.goldRewardedAdUsed > before.goldRewardedAdUsed; },
     .had = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Gained(before, after, "Gold"); }},
    {.name = "EnergyGift",
     .prepare =
         [](const Player& player) {
             // Starts from no energy at all, so that whatever the gift adds shows as a gain.
             Wallet().Set(Wallet().GetByID("Energy"), 0);
             player.Tap("EnergyPlus");
         },
     .buy = [](const Player& player) { player.Tap("Gift/Buy"); },
     .paid = [](const PlayerSaveData&, const PlayerSaveData& after) { return after.energyFreeRewardClaimed; },
     .had = [](const PlayerSaveData& before, const PlayerSaveData& after) { return Gained(before, after, "Energy"); }},
    {.name = "Revive",
     .scene = "Level_5",
     .prepare =
         [](const Player& player) {
             Give("ReviveShard", 1);
             // Far more damage than a castle is meant to bear, so that it falls at once and the
             // level offers the revive. The shard is given first, so it is in the wallet when the
             // offer appears.
             LevelManager::Instance()->CastleHealthComponents()[0]->TakeDamage(1e6f, DamageType::Regular);
             player.WaitUntilVisible("Revive");
         },
     .buy = [](const Player& player) { player.Tap("Revive"); },
     .paid = [](const PlayerSaveData& before,
                const PlayerSaveData& after) { return Spent(before, after, "ReviveShard"); },
     .had = [](const PlayerSaveData&, const PlayerSaveData&) { return *ReviveSessionManager::UsedRevives == 1; }},
};

// The name of each row ends the name of its test, as in
// EveryPrice/PurchaseTest.NoSaveHoldsThePriceWithoutTheGoods/DailyOffer, so a single purchase can
// be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryPrice, PurchaseTest, testing::ValuesIn(Purchases),
                         [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace orsk
