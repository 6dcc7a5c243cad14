/*
 * Does the menu work between levels: it claims what is waiting, then merges, equips and upgrades.
 * Decisions come from badges and labels on screen or from the player's record, but the changes are
 * made by tapping. Small helpers tap and then pause, so that the next look finds the panel at
 * rest. Many steps are repeated until they report that nothing more came of them, and a chore ends
 * by closing its panels back to the home screen.
 */
#include "driver/chores.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/instances/owned_instances.h"
#include "core/rarity/rarity_config.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "driver/bot.h"
#include "engine/application.h"
#include "engine/text/strings.h"
#include "engine/time/clock.h"
#include "menu/key_chests/key_chest_config.h"

namespace orsk::driver {
namespace {

// The pause after a tap; slower steps wait for a multiple of it.
constexpr float Moment = 0.4f;
constexpr int CopiesToMerge = 3;
/// In levels: what the bot makes of a step of rarity.
constexpr int RarityWorth = 4;

using Instance = GameEntityInstanceData;

/// Taps the target if it answers, and lets what it opens come to rest.
bool Try(const Player& player, std::string_view target) {
    const bool tapped = player.TapIfAble(target);
    if (tapped) {
        player.Wait(Moment);
    }
    return tapped;
}

// For a target that has to be there. Where it may be missing, use `Try`, which reports whether it
// answered.
void Open(const Player& player, std::string_view target) {
    player.Tap(target);
    player.Wait(Moment);
}

/// Taps through the pop-up of a grant. False when there was none.
bool Accept(const Player& player) {
    // The skip comes first, as the pop-up is looked for just once, right after it. Without a skip
    // button this does nothing.
    Try(player, "Present/Skip");
    if (!Player::Sees("RewardPopup")) {
        return false;
    }
    Open(player, "RewardPopup/Continue");
    return true;
}

/// Quicker than `GoHome`, as no pop-up is due after a chore.
void Leave(const Player& player) {
    // At most one button answers per pass, and then the home screen is checked again. `GoHome` is
    // the fallback when none of the three can be tapped.
    while (!Player::CanTap("Play")) {
        if (!Try(player, "Ok") && !Try(player, "Close") && !Try(player, "Back")) {
            GoHome(player);
        }
    }
}

// The badge is the `Count` object under the button: for "Daily" it looks for "Daily/Count".
bool HasBadge(std::string_view button) { return Player::Sees(Format("{0}/Count", button)); }

// ---- Spending. It decides by the record, where a person would read the same off the collection's lists.

bool IsLike(const Instance& a, const Instance& b) { return a.DefinitionID == b.DefinitionID && a.Rarity == b.Rarity; }

// Whatever is not a tower counts as a spell; the callers here pass just those two types.
const char* TabOf(EntityType type) { return type == EntityType::Tower ? "TowersTab" : "SpellsTab"; }

// Takes the first copy that can merge and has enough like it, itself included. It reads the owned
// list afresh on each call, so a merged result can be part of the next triple.
bool MergeOnce(const Player& player, EntityType type) {
    const std::vector<const Instance*> owned = OwnedInstances(type);
    const auto triple = std::ranges::find_if(owned, [&](const Instance* one) {
        return RarityHelper::CanMerge(one->Rarity) &&
               std::ranges::count_if(owned, [&](const Instance* each) { return IsLike(*each, *one); }) >= CopiesToMerge;
    });
    if (triple == owned.end()) {
        return false;
    }
    // The rarer copies of a kind are listed first; once one is chosen, its like come to the front.
    const auto rarer = std::ranges::count_if(owned, [&](const Instance* each) {
        return each->DefinitionID == (*triple)->DefinitionID && each->Rarity > (*triple)->Rarity &&
               RarityHelper::CanMerge(each->Rarity);
    });
    const std::string item = "Item_" + (*triple)->DefinitionID;
    Open(player, TabOf(type));
    Open(player, "Merge");
    for (int copy = 0; copy < CopiesToMerge; ++copy) {
        // Rarer copies that can still merge stand ahead in the list. With two of them, the first
        // tap goes to `Item_X_3` for a definition `X`; the next two use the plain name, as the
        // like copies have then moved to the front.
        Reach(player, copy == 0 && rarer > 0 ? Format("{0}_{1}", item, rarer + 1) : item);
        player.Wait(2 * Moment);
    }
    for (const char* target : {"Combine", "Continue", "MergePanel/Close"}) {
        Open(player, target);
    }
    return true;
}

/// A tower from later in the campaign is given the benefit of the doubt.
int Worth(const Instance* instance) {
    // An empty slot is worth 0. A tower of level 5, rarity value 2 and chapter 3 is worth 5 + 4 *
    // 2 + 3 = 16; a spell has no chapter to add.
    if (!instance) {
        return 0;
    }
    const auto* tower = Assets::Find<TowerDefinitionSO>(instance->DefinitionID);
    return instance->Level + RarityWorth * int(instance->Rarity) + (tower ? tower->requiredChapter : 0);
}

/// The slot that the instance would take: that of its kind, or else the weakest.
int SlotFor(const Instance& instance, const std::vector<const Instance*>& slots) {
    // The -1 ranks below even an empty slot, so a better copy replaces its own kind instead of
    // standing beside it. Otherwise the lowest worth decides, and the first slot wins a tie: 7, 3
    // and 9 give index 1.
    const auto rank = [&](const Instance* held) {
        return held && held->DefinitionID == instance.DefinitionID ? -1 : Worth(held);
    };
    return int(std::ranges::min_element(slots, {}, rank) - slots.begin());
}

bool EquipOnce(const Player& player, EntityType type) {
    const PlayerSaveData& save = PlayerSave();
    std::vector<const Instance*> slots;
    // There is one spell slot, so its id is wrapped in a vector to go through the same loop as the
    // towers.
    for (const std::string& id :
         type == EntityType::Tower ? save.equippedTowerInstanceIDs : std::vector{save.equippedSpellInstanceID}) {
        slots.push_back(FindOwnedInstance(id, type));
    }
    std::vector<const Instance*> spare = OwnedInstances(type);
    // Keeps what is strictly better than the holder of the slot it would take. An equipped copy is
    // compared with its own kind and drops out, and equal copies are not swapped back and forth.
    std::erase_if(spare, [&](const Instance* each) { return Worth(each) <= Worth(slots[SlotFor(*each, slots)]); });
    if (spare.empty()) {
        return false;
    }
    const Instance& best = *std::ranges::max(spare, {}, Worth);
    Open(player, TabOf(type));
    Reach(player, "Owned/Slot_" + best.DefinitionID);
    Open(player, "Equip");
    // The question does not come up on every equip, so it is answered only when seen. Slots are
    // named from 1: index 0 is `TowerSlot1`.
    if (Player::Sees("\"Select a card to be replaced\"")) {
        player.Tap(Format("TowerSlot{0}", SlotFor(best, slots) + 1));
    }
    player.Wait(3 * Moment);
    return true;
}

// A locked hero is worth 0, and an unlocked one of level 3 and rarity value 1 is worth 3 + 4 * 1 =
// 7. The comparison is strict, so a tie keeps the hero that is equipped.
void EquipBestHero(const Player& player) {
    const auto worth = [](const HeroInnitSO* hero) {
        const HeroSaveData record = PlayerSave().heroes.ValueOr(hero->HeroID);
        return record.isUnlocked ? record.CurrentLevel + RarityWorth * int(hero->rarity) : 0;
    };
    const HeroDatabaseSO& heroes = *MetaSaveManager::Instance()->heroDatabase;
    const HeroInnitSO* best = std::ranges::max(heroes.All(), {}, worth);
    if (worth(best) > worth(heroes.Get(PlayerSave().equippedHeroID))) {
        Open(player, "HeroesTab");
        for (const std::string& target : {"Slot_" + best->HeroID, std::string("Upgrade"), std::string("Equip")}) {
            Open(player, target);
        }
    }
}

/// One level for each slot that shows its arrow. False when none did.
bool UpgradeRound(const Player& player) {
    bool bought = false;
    for (const std::string slot : {"TowerSlot1", "TowerSlot2", "TowerSlot3", "HeroSlot", "SpellSlot"}) {
        if (!Player::Sees(slot + "/UpgradeArrow")) {
            continue;
        }
        // The taps do not tell whether an upgrade was bought, so the level's text is compared
        // before and after. A slot whose arrow stays but whose level does not change therefore
        // cannot keep `SpendEarnings` looping.
        const std::string before = Player::Read(slot + "/Level");
        Open(player, slot);
        Try(player, "HeroInfo/Upgrade");
        Try(player, "Upgrade");
        // Closes whatever the upgrade left open, as the next slot has to be within reach again.
        while (Try(player, "Ok") || Try(player, "Close")) {
        }
        bought |= Player::Read(slot + "/Level") != before;
    }
    return bought;
}

// Taps `UpgradeNext` at most once per visit, even if more steps could be paid for.
void UpgradeCastle(const Player& player) {
    if (HasBadge("Shelf/Castle")) {
        Open(player, "Shelf/Castle");
        Try(player, "UpgradeNext");
        Leave(player);
    }
}

} // namespace

// The clock moves between pause and resume, so that the game meets the jump as time spent away.
// `GoHome` then clears whatever the return has opened.
void StayAway(const Player& player, TimeSpan span) {
    App().OnPause(true);
    Clock::Move(span);
    App().OnPause(false);
    GoHome(player);
}

// Waits first, so that a list still in motion is not judged too early, and scrolls only when the
// target cannot be tapped where it stands.
void Reach(const Player& player, std::string_view target) {
    player.Wait(Moment);
    if (!Player::CanTap(target)) {
        player.ScrollTo(target);
    }
    player.Tap(target);
}

void ClaimDailyReward(const Player& player) {
    if (HasBadge("Daily")) {
        Open(player, "Daily");
        Try(player, "\"CLAIM\"");
        Accept(player);
        Leave(player);
    }
}

// Has no badge to go by, so it opens the panel each time; with nothing to collect, both tries
// simply fail.
void CollectOfflineGold(const Player& player) {
    Open(player, "Offline");
    Try(player, "OfflineGold/Collect");
    Accept(player);
    Leave(player);
}

void ClaimStars(const Player& player) {
    if (HasBadge("Play")) {
        Open(player, "Play");
        Open(player, "Campaign");
        // Claims one reward per pass, and clears its pop-up so that the button can be reached
        // again.
        while (Try(player, "StarTrack/Claim")) {
            Accept(player);
        }
        Leave(player);
    }
}

void ClaimQuests(const Player& player) {
    if (HasBadge("Quests")) {
        Open(player, "Quests");
        for (const char* tab : {"DailyTab", "WeeklyTab"}) {
            Open(player, tab);
            // Stops when no claim answers, and also when a claim brings no pop-up, so a button
            // that stays tappable cannot hold the loop.
            while (Try(player, "Claim") && Accept(player)) {
            }
        }
        Leave(player);
    }
}

void UseKeys(const Player& player) {
    Open(player, "Shelf/Shop");
    Open(player, "ChestsTab");
    for (const KeyChestConfigSO& chest : Assets::All<KeyChestConfigSO>()) {
        // The amount is read again before each opening, so the loop relies on every opening using
        // up a key.
        while (ResourceManager::Instance()->GetResourceAmount(chest.keyType) > 0) {
            Open(player, chest.AssetName() + "/Key");
            Accept(player);
        }
    }
    Leave(player);
}

// Goes by the text on the chest's timer; a chest with any other text is left as it is. Each pass
// returns to the home screen, where the next chest can be reached.
void TendChests(const Player& player) {
    for (int slot = 1; slot <= Count(PlayerSave().chestSlots); ++slot) {
        const std::string chest = Format("Chest_{0}/Chest", slot);
        if (const std::string state = Player::Read(chest + "/Timer"); state == "Claim") {
            Open(player, chest);
            Accept(player);
        } else if (state == "Tap to View") {
            Open(player, chest);
            Try(player, "ChestDetail/Unlock");
        }
        Leave(player);
    }
}

void Summon(const Player& player) {
    Open(player, "Shelf/Summon");
    for (const char* pool : {"CommonPool", "AdvancedPool"}) {
        Try(player, pool);
        // The badge is checked again before each summon. The pool is done when the badge goes, the
        // button does not answer or no reward comes up.
        while (HasBadge(pool) && Try(player, "SummonButton") && Accept(player)) {
        }
    }
    Leave(player);
}

// `UseKeys` comes last, so that any keys gained in the earlier chores are used on the same visit.
void CollectRewards(const Player& player) {
    ClaimDailyReward(player);
    CollectOfflineGold(player);
    ClaimStars(player);
    TendChests(player);
    Summon(player);
    ClaimQuests(player);
    UseKeys(player);
}

// The castle is done first, from the home screen, before the collection opens. Merging precedes
// equipping so that a merged copy can compete for a slot, and upgrades come last so that they go
// to what is now equipped.
void SpendEarnings(const Player& player) {
    UpgradeCastle(player);
    Open(player, "Collection");
    for (const EntityType type : {EntityType::Tower, EntityType::Spell}) {
        while (MergeOnce(player, type)) {
        }
        // One swap per slot is the limit, so an equip that does not take hold cannot repeat
        // forever.
        for (int swaps = 0; swaps < PlayerSaveData::TowerSlots && EquipOnce(player, type); ++swaps) {
        }
    }
    EquipBestHero(player);
    while (UpgradeRound(player)) {
    }
    Leave(player);
}

} // namespace orsk::driver
