/*
 * Builds the card hand on a canvas of its own and ties it to the level around it. BuildCardHand
 * makes the reroll manager, the hand, the placement overlay and the table, in that order, and then
 * subscribes the game's speed, the HUD and the camera to the hand's events. From there on the hand
 * raises events and the listeners pause and resume. The rules added by RegisterCardAssets check
 * the card assets against the towers, heroes and spells that need them.
 */
#include "battle/cards/card_scene.h"

#include "battle/camera/level_camera.h"
#include "battle/cards/card_manager.h"
#include "battle/cards/reroll.h"
#include "battle/cards/reward_cards.h"
#include "battle/cards/upgrade_cards.h"
#include "battle/cards/wave_card_ui.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/hud/hint.h"
#include "battle/towers/placement/instantiate_tower.h"
#include "battle/towers/placement/node.h"
#include "battle/towers/tower_template.h"
#include "core/definitions/definition_database.h"
#include "core/time/time_scale_manager.h"
#include "engine/data/content.h"
#include "engine/data/quoted_numbers.h"
#include "engine/dev_commands.h"
#include "progress/cards/card_picker.h"
#include "progress/cards/meta_card_manager.h"
#include "widgets/kit.h"

#include <algorithm>

namespace orsk {

namespace {

// The table gets this many views, named Card1 to Card3, and so it sets the size of a hand.
constexpr int CardCount = 3;

// The table starts inactive, so its backdrop cannot hold back taps before a hand opens.
void BuildTable(Canvas& canvas, CardManager& hand) {
    Group& table = AddGroup(canvas, "Hand").Cover().Inactive();
    hand.table = table;
    AddBackdrop(table);
    hand.heading = AddRibbon(table, "Heading", {}).AtLeast(760).CenteredAt(Anchor::Center, {0, 445}).label;

    Group& row = AddRow(table, "Cards").Gap(56).CenteredAt(Anchor::Center, {0, -5});
    for (int slot = 1; slot <= CardCount; ++slot) {
        hand.waveCardUIs.emplace_back(AddCardView(row, Format("Card{0}", slot)));
    }
    // The row is inactive in its own right, apart from the table, so that a hand can be shown
    // without rerolls, as the first one is.
    AddRerollButton(table);
}

/// Moves a hint along the foot of the screen, off the free pads that a wide window brings down to it.
class BesidePads final : public Component {
    /// Half of a glowing pad on the screen, in canvas units.
    static constexpr Vec2 PadReach{90, 70};
    /// Nearest first; fewer to the right, where the call button is.
    static constexpr float Shifts[] = {0, -150, 150, -300, 300, -450, 450, -600};

    // Works the place out again each frame, so the hint keeps clear of the pads when the camera or
    // the window changes.
    void LateUpdate() override {
        Widget& hint = *Get<Widget>();
        // Takes the present shift off again to find where the hint would stand without one. With
        // the centre at 810 and an offset of -150, the middle is 960. Otherwise last frame's shift
        // would be added to this frame's.
        const Vec2 middle = hint.CanvasRect().Center() - Vec2{hint.Offset().x, 0};
        const auto padsCovered = [&](float shift) {
            // The zone is the hint grown by half a pad on each side, so testing a pad's centre is
            // enough to tell whether the two overlap. For a hint 600 wide, a pad counts up to 300
            // + 90 = 390 to either side of the middle.
            const Rect zone = Rect::Around(middle + Vec2{shift, 0}, hint.Size() + PadReach * 2);
            int count = 0;
            for (const Node& node : FindAll<Node>()) {
                count += zone.Contains(Canvas::FromWorld(node.Position())) ? 1 : 0;
            }
            return count;
        };
        // The first of equal minimums wins, which is why the order of Shifts matters: counts of 2,
        // 0, 0 for the first three give -150. If no shift is free of pads, the one that covers the
        // fewest is taken.
        hint.SetOffset({std::ranges::min(Shifts, {}, padsCovered), hint.Offset().y});
    }
};

/// Keeps taps from the speed and pause buttons. Those on nodes are let through by the input manager.
Object& BuildPlacementOverlay(Canvas& canvas) {
    Group& overlay = AddGroup(canvas, "PlacementOverlay").Cover().Inactive();
    AddImage(overlay, "Vignette", "vignette").Bleed().Blocking().Colored(Theme::Get().dim).SetFit(SpriteFit::Stretch);
    AddHint(overlay, "pad", "Tap a glowing pad to build").object.Add<BesidePads>();
    return overlay;
}

/// The game, the bottom controls and the zoom stand still from a hand's opening until its card has done its work.
void HoldLevelFor(CardManager& hand) {
    TimeScaleManager& speed = *TimeScaleManager::Instance();
    hand.OnCardsActivated.Add(speed, &TimeScaleManager::PauseGame);
    // Nothing here answers OnTowerCardSelected, so the pause that began with the hand lasts
    // through a tower's placement.
    hand.OnDefaultCardSelected.Add(speed, &TimeScaleManager::ResumeGame);

    GameplayUI& hud = *GameplayUI::Instance();
    hand.OnCardsActivated.Add(hud, [&hud] {
        hud.DeactivateBottomUI();
        hud.CloudEffectImage->SetActive(true);
        // A wave banner stands still with the game, and the cards would hide its words and leave only its band.
        hud.bannerSlot->SetActive(false);
    });
    hand.OnDefaultCardSelected.Add(hud, &GameplayUI::ActivateBottomUI);

    hand.OnCardsActivated.Add(*BetterCameraController::Instance(), &BetterCameraController::HandleCardsActivated);
}

void OfferDevCommands(CardManager& hand) {
    DevCommands::Add(hand, "Cards/Deal", [&hand] { hand.ActivateCards(); });
    // Takes the same road as a tower card, whose ExecuteAbility makes the same call to enable
    // placement. The placement is asked for again before each free node.
    DevCommands::Add(hand, "Cards/FillMap", [] {
        InstantiateTower& builder = *InstantiateTower::Instance();
        for (Node* node : builder.nodes) {
            if (node->IsFree()) {
                builder.EnableTowerPlacementFromReward("Archer");
                builder.TryPlaceRewardTowerOnNode(*node);
            }
        }
    });
    // Runs the card's effect alone: no hand opens and IsEligible is not asked, so an effect has to
    // cope with a level that has nothing for it. The lambda refers to the asset itself and not to
    // the loop's variable, so it stays valid after the loop.
    for (WaveModifierSO& card : Assets::All<WaveModifierSO>()) {
        DevCommands::Add(hand, "Cards/Play/" + card.AssetName(), [&] { card.ExecuteAbility(hand.object); });
    }
}

// Tests the finished note and not the raw CardInfo, because a slot is a mistake only if Note could
// not fill it.
void CheckNotes(Problems& problems) {
    for (const WaveModifierSO& card : Assets::All<WaveModifierSO>()) {
        problems.Require(!HasUnfilledSlot(card.Note()), "the CardInfo of '{0}' quotes a number that is not there",
                         card.AssetName());
    }
}

void CheckEveryoneHasCards(Problems& problems) {
    const std::vector<WeightOption>& options = Assets::Get<WeightedCardPicker>("AllCards").options;
    const auto require = [&](const IDefinition& owner, CardType type) {
        // Exactly one is required, so a missing card and a duplicate both fail. Options without a
        // card are passed over.
        const auto count = std::ranges::count_if(options, [&](const WeightOption& option) {
            return option.card && option.card->CardData.Type == type && option.card->AssociatedID == owner.ID();
        });
        problems.Require(count == 1, "AllCards needs one card of the type {0} for '{1}'", type, owner.ID());
    };
    for (const TowerDefinitionSO* tower : Assets::Get<TowerDatabaseSO>("TowerDatabase").All()) {
        require(*tower, CardType::CreateTower);
        require(*tower, CardType::UpgradeTowerStats);
    }
    for (const HeroInnitSO* hero : Assets::Get<HeroDatabaseSO>("HeroDatabase").All()) {
        require(*hero, CardType::HeroStatUpgrade);
    }
    for (const SpellStrategySO* spell : Assets::Get<AbilityDatabaseSO>("AbilityDatabase").AllAbilities) {
        require(*spell, CardType::SpellUpgrade);
    }
    // A kind that no card builds is there for developers alone.
    const TowerRoster* roster = Assets::Find<TowerRoster>("TowerRoster");
    // Without a roster the last check is left out, and that is not reported as a problem.
    if (!roster) {
        return;
    }
    for (const auto& [type, prefab] : roster->templates) {
        // A tower card names its tower twice: towerType says what is built, and AssociatedID whose
        // name and picture the card wears. Both have to lead to the same tower, or the card would
        // show one and build another.
        const bool dealt = std::ranges::any_of(options, [&](const WeightOption& option) {
            const auto* card = dynamic_cast<const TowerRewardSO*>(option.card.Get());
            return card && card->towerType == type && prefab && prefab->definition &&
                   card->AssociatedID == prefab->definition->towerID;
        });
        problems.Require(dealt, "AllCards needs a card that builds the tower type '{0}', for its tower", type);
    }
}

} // namespace

// The time scale manager, the HUD and the camera controller have to exist before this is called,
// since HoldLevelFor dereferences their instances as it subscribes.
CardManager& BuildCardHand() {
    // A level thins its pool, and may be the first scene of a run.
    MetaCardManager::Ensure().RebuildPicker();

    Canvas& canvas = NewCanvas("CardHand", Order::Screen);
    // Has to come before BuildTable, because AddRerollButton reads the cost's icon from the
    // manager's instance.
    canvas.object.Add<RerollManager>(Assets::Get<RerollConfig>("Reroll"));
    CardManager& hand = canvas.object.Add<CardManager>();
    hand.debugCardDatabase = Assets::Get<WeightedCardPicker>("TutorialCards");
    hand.towerPlacementOverlay = BuildPlacementOverlay(canvas);
    BuildTable(canvas, hand);

    HoldLevelFor(hand);
    OfferDevCommands(hand);
    return hand;
}

void RegisterCardAssets(AssetTypes& types) {
    types.Add<WeightedCardPicker, RerollConfig>();
    types.Add<TowerRewardSO, EarnResourcesSO, GainCastleHPSO, UnlockNodesSO, ActivateEnemySlowAreas,
              ActivateEnemyTrapAreaSO, MetaDropModifierSO, UpgradeTowerSO>();
    types.Add<InGameHeroUpgradeRewardSO, InGameSpellUpgradeRewardSO, InGameTowerUpgradeRewardSO>();
    types.AddRule("cards", CheckEveryoneHasCards);
    types.AddRule("card notes", CheckNotes);
}

} // namespace orsk
