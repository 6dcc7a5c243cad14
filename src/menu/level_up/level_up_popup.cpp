/*
 * Builds the level-up dialog and plays its celebration. Show fills the reward row and starts one
 * routine, held in `sequence`, which counts from the level before up to the current one and then
 * hands over to the reveal of the rewards. Close stops that routine and hides the panel.
 * AddLevelUpPopup wires the widget references, so it has to run before any of this.
 */
#include "menu/level_up/level_up_popup.h"

#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"
#include "widgets/rewards/reward_tiles.h"

namespace orsk {
namespace {

constexpr float BadgeSize = 320;
constexpr float DialogWidth = 860;

} // namespace

void LevelUpPopupUI::Show(const std::vector<ResolvedReward>& entries) {
    rewardContainer->object.DestroyChildren();
    // All take their places at once, so that the dialog does not grow under the player's finger.
    for (const auto& [resource, amount] : entries) {
        AddRewardItem(*rewardContainer, *resource, amount).object.SetLocalScale(0);
    }
    rewardContainer->SetActive(!entries.empty());
    panel->SetActive(true);
    // The record already stands at the new level, so CountUp begins one below it: for level 7 the
    // badge shows 6 and then 7.
    Run(sequence, CountUp(MetaSaveManager::Instance()->GetCurrentLevel()));
}

void LevelUpPopupUI::Close() {
    // The component sits on the root and not on the panel, so hiding the panel alone would leave
    // the routine to play its remaining sounds.
    sequence.Stop();
    panel->SetActive(false);
}

bool LevelUpPopupUI::IsOpen() const { return panel->IsActive(); }

Routine LevelUpPopupUI::CountUp(int level) {
    levelText->SetText(ToText(level - 1));
    Audio::Play("Whoosh");
    Tween::Turn(*spinImage, {0, 0, 360}, spinDuration).From(0.f).Eased(Ease::OutCubic).RealTime();
    // With a spin of 1.2 s this waits 1.08 s, so the new number lands while the badge is still
    // easing out.
    co_await RealSeconds(spinDuration * 0.9f);

    levelText->SetText(ToText(level));
    Audio::Play("LevelUp");
    ScatterTwinkles(*spinImage->Parent(), BadgeSize * 1.5f, Theme::Get().trim);
    co_await Tween::Sequence(*this)
        .Then(Tween::Scale(*levelText, levelBounceScale, 0.25f).Eased(Ease::OutBack))
        .With(Tween::Scale(*spinImage, 1.2f, 0.25f).Eased(Ease::OutBack))
        .ThenWait(0.05f)
        .Then(Tween::Scale(*levelText, 1, 0.3f).Eased(Ease::InBack))
        .With(Tween::Scale(*spinImage, 1, 0.3f).Eased(Ease::InBack));
    co_await RealSeconds(0.2f);
    co_await RevealItems();
}

Routine LevelUpPopupUI::RevealItems() {
    for (int i = 0; i < rewardContainer->object.ChildCount(); ++i) {
        Audio::Play("Pop");
        Tween::Scale(rewardContainer->object.Child(i), 1, itemScaleTime).Eased(Ease::OutBack).RealTime();
        // Shorter than the growth of one tile, so they overlap: the fifth starts at 0.32 s, before
        // the first is full at 0.35 s.
        co_await RealSeconds(itemDelay);
    }
}

LevelUpPopupUI& AddLevelUpPopup(Object& canvas) {
    const Theme& theme = Theme::Get();
    Object& root = AddGroup(canvas, "LevelUp").Cover();
    LevelUpPopupUI& popup = root.Add<LevelUpPopupUI>();
    Dialog& dialog = AddDialog(root, "LevelUpPopup", "Level Up!", DialogWidth).ClosedBy(popup, &LevelUpPopupUI::Close);
    popup.panel = dialog;

    Group& badge = AddGroup(dialog.body, "Badge").Sized(BadgeSize * 1.25f);
    AddTurningRays(badge, BadgeSize * 1.75f, theme.trim);
    popup.spinImage = AddIcon(badge, "Spin", "level_up_badge", BadgeSize);
    popup.levelText = AddLabel(badge, "Level", {}, TextStyle::Title).FontSize(BadgeSize * 0.38f);
    popup.rewardContainer = AddRow(dialog.body, "Rewards");
    AddButton(dialog.footer, "Continue", "Continue", Tone::Confirm).Does(popup, &LevelUpPopupUI::Close);
    return popup;
}

} // namespace orsk
