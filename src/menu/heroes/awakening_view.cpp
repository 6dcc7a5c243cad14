/*
 * Lists a hero's perks as rows and drives the awakening that opens them one by one. The saved
 * awakening level decides everything: row i counts as unlocked while i is below it, so perks open
 * in list order. Show reads the level afresh, rebuilds the rows and prices the next step; a
 * successful awakening runs Show again, animates the new row and then raises OnAwakened.
 */
#include "menu/heroes/awakening_view.h"

#include "core/definitions/hero_definition.h"
#include "core/definitions/hero_perk.h"
#include "core/save/meta_save_manager.h"
#include "menu/upgrades/prices.h"
#include "progress/heroes/awakening.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

namespace orsk {

PassiveEntryUI::PassiveEntryUI()
    : iconImage(AddIcon(object, "Icon", {}, 76)), words(AddColumn(object, "Words").Flex().Gap(0)),
      statNameText(AddLabel(words, "Name").AlignLeft().FillWidth()),
      descriptionText(AddParagraph(words, "Description", {}, TextStyle::Muted).FontSize(26).AlignLeft()),
      statValueText(AddLabel(object, "Value", {}, TextStyle::Strong).Colored(Theme::Get().good)),
      lockOverlay(AddIcon(object, "Lock", Theme::Get().lockIcon, 52)) {
    Row(Theme::Get().gap).Padding({16, 10, 24, 10}).FillWidth();
}

void PassiveEntryUI::Setup(const PassiveAbilitySO& perk, bool isUnlocked) {
    const Theme& theme = Theme::Get();
    const Color face = isUnlocked ? InShade(theme.Of(Tone::Magic), 0.45f) : theme.panel;
    paint = {.top = Lit(face, 0.08f),
             .bottom = face,
             .radius = theme.radius,
             .borderWidth = 3,
             .borderColor = isUnlocked ? theme.trim : theme.outline};
    iconImage.SetSprite(perk.statIcon).SetGrey(!isUnlocked);
    statNameText.SetText(perk.GetStatName());
    descriptionText.SetText(perk.GetDescription()).SetActive(!descriptionText.Text().empty());
    statValueText.SetText(perk.GetValueText()).SetOpacity(isUnlocked ? 1 : 0.6f);
    lockOverlay.SetActive(!isUnlocked);
}

void PassiveEntryUI::PlayUnlockAnimation() {
    // The row pops from nothing to 1.2 times its size in 0.2 seconds, then settles at its resting
    // scale of 1 in another 0.1.
    Tween::Sequence(object)
        .Then(Tween::Scale(object, 1.2f, 0.2f).From(0.f).Eased(Ease::OutBack))
        .Then(Tween::Scale(object, 1, 0.1f).Eased(Ease::InOutSine));
}

void BuildPassiveList(Object& container, const HeroInnitSO& hero) {
    container.DestroyChildren();
    const int level = MetaAwakenManager::GetAwakeningLevelFromSave(hero.HeroID);
    // At level 2 with four perks, rows 0 and 1 are built unlocked and rows 2 and 3 locked.
    for (int i = 0; i < Count(hero.passiveAbilities); ++i) {
        AddWidget<PassiveEntryUI>(container, Format("Perk{0}", i + 1)).Setup(*hero.passiveAbilities[i], i < level);
    }
}

AwakeningView::AwakeningView()
    : perks(AddScrollList(object, "Perks", "This hero has no perks to awaken.")),
      footer(AddRow(object, "Footer").FillWidth()),
      awakeningLevelText(AddLabel(footer, "AwakeningLevel", {}, TextStyle::Strong).AlignLeft().Flex()),
      cost(AddHeldAmount(footer, "ShardCost")), awakenButton(AddButton(footer, "Awaken", "Awaken", Tone::Magic)) {
    Column(Theme::Get().gap).Fill();
    perks.content.Gap(Theme::Get().smallGap);
    awakenButton.Does(*this, &AwakeningView::OnClickAwaken);
}

void AwakeningView::Show(const HeroInnitSO& hero) {
    // The list jumps back to its start only when the hero changes. Showing the same hero again, as
    // after an awakening, keeps the scroll position.
    if (std::exchange(currentHero, hero) != &hero) {
        perks.ScrollToStart();
    }
    BuildPassiveList(perks.content, hero);
    footer.SetActive(PlayerSave().heroes[hero.HeroID].isUnlocked);

    const int level = MetaAwakenManager::GetAwakeningLevelFromSave(hero.HeroID);
    const int price = MetaAwakenManager::GetShardCostForNext(level, Count(hero.passiveAbilities));
    const bool enough = ShowHeld(cost, *hero.heroShard, price, price > 0 ? "{0} / {1}" : "Max");
    awakeningLevelText.SetText("Awakening Lv. {0}", level);
    // A price of 0 or less stands for the last level, shown as "Max", so holding enough shards
    // must not enable the button by itself.
    awakenButton.SetInteractable(price > 0 && enough);
}

void AwakeningView::OnClickAwaken() {
    if (!MetaAwakenManager::TryAwakenInMeta(*currentHero)) {
        return;
    }
    Show(*currentHero);
    // The level counts the open perks, so level 3 means the newest is child 2. The row is looked
    // up after Show, because Show destroys the earlier rows.
    const int newest = MetaAwakenManager::GetAwakeningLevelFromSave(currentHero->HeroID) - 1;
    PassiveEntryUI& row = *perks.content.object.Child(newest).Get<PassiveEntryUI>();
    perks.ScrollTo(row);
    row.PlayUnlockAnimation();
    OnAwakened();
}

} // namespace orsk
