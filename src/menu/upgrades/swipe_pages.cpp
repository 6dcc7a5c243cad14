/*
 * Runs the tabbed panels of an upgrade page and gathers the stats they list. The base controller
 * keeps tabs and scroll row in step: a chosen tab glides the row, and dragging the row marks the
 * nearest tab. StatSwipePanelController adds the two panels and fills them in Populate. The Setup
 * of the hero, tower and spell controllers works out the current and next stats and hands them to
 * it.
 */
#include "menu/upgrades/swipe_pages.h"

#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/instances/entity_instance.h"
#include "core/save/save_records.h"
#include "core/upgrades/power_calculation.h"
#include "menu/upgrades/stat_rows.h"
#include "progress/heroes/hero_progression.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

/// Of the stats that the instance's next level changes; empty when it has none.
StatMap CalculateNextStatsGeneric(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    StatMap next;
    if (const UpgradeStage* stage = instance.NextStage(definition)) {
        for (const StatUpgrade& upgrade : stage->StatUpgrades) {
            next[upgrade.StatType] = upgrade.AppliedTo(instance.BaseStats.ValueOr(upgrade.StatType));
        }
    }
    return next;
}

} // namespace

BaseSwipePanelController::BaseSwipePanelController()
    : panelIndicators(AddTabs(object, "Indicators")), swipeScrollRect(AddScrollRow(object, "Swipe").Paged()) {
    Column(Theme::Get().smallGap).Fill();
    panelIndicators.FillWidth();
    swipeScrollRect.content.Gap(0).Padding(0);
    panelIndicators.OnSelected.Add(*this, &BaseSwipePanelController::GlideToPanel);
    swipeScrollRect.OnScrolled.Add(*this, &BaseSwipePanelController::OnScrollValueChanged);
}

Group& BaseSwipePanelController::AddPanelPage(const std::string& title) {
    const Theme& theme = Theme::Get();
    panelIndicators.AddTab(title, title).AtLeast(0, 96);
    Group& page = AddColumn(swipeScrollRect.content, title + "Page").Gap(theme.smallGap).Padding(theme.gap);
    // The width stays 0 until FitPages sets it, and that acts only when the view's width changes,
    // so panels should be added before the first fit.
    return page.Width(0).FillHeight().Align(Anchor::Top);
}

Label& BaseSwipePanelController::AddDescription(Object& page) {
    return AddParagraph(page, "Description").FontSize(36).Flex();
}

int BaseSwipePanelController::CurrentPanelIndex() const { return panelIndicators.Selected(); }

void BaseSwipePanelController::LateUpdate() { FitPages(); }

void BaseSwipePanelController::FitPages() {
    const float width = swipeScrollRect.Size().x - swipeScrollRect.GetLayout().padding.Total().x;
    // The exchange stores the new width and returns the old, so a call with the same width does
    // nothing.
    if (std::exchange(pageWidth, width) != width) {
        for (const Object& page : swipeScrollRect.content.object.Children()) {
            page.Get<Widget>()->SetWidth(width);
        }
        // Keeps the same panel in view: on panel 1, a width going from 900 to 1000 moves the
        // scroll from 900 to 1000.
        swipeScrollRect.SetScrolled(width * float(CurrentPanelIndex()));
    }
}

void BaseSwipePanelController::ScrollToPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= swipeScrollRect.content.object.ChildCount()) {
        return;
    }
    Tween::KillAll(*this);
    // A notice here would call GlideToPanel and start a new tween right after the old one was
    // stopped.
    panelIndicators.Select(panelIndex, Notify::No);
    // The stored pageWidth may still be 0 or out of date, and the distance below is worked out
    // from it.
    FitPages();
    swipeScrollRect.StopMoving();
    swipeScrollRect.SetScrolled(pageWidth * float(panelIndex));
}

void BaseSwipePanelController::GlideToPanel(int panelIndex) {
    Tween::KillAll(*this);
    swipeScrollRect.StopMoving();
    Tween::Between(*this, swipeScrollRect.Scrolled(), pageWidth * float(panelIndex), Theme::Get().popSeconds,
                   [this](float distance) { swipeScrollRect.SetScrolled(distance); });
}

void BaseSwipePanelController::OnScrollValueChanged(float position) {
    // During a glide the tab is already chosen; following the position would mark the panels
    // passed on the way.
    if (!Tween::AnyOn(*this)) {
        const int last = swipeScrollRect.content.object.ChildCount() - 1;
        // The position runs from 0 to 1 over the row: with two panels 0.6 rounds to panel 1, and
        // with three, 0.6 times 2 is 1.2, again panel 1. The clamp takes in a drag beyond either
        // end.
        panelIndicators.Select(Clamp(RoundToInt(position * float(last)), 0, last), Notify::No);
    }
}

StatSwipePanelController::StatSwipePanelController() {
    const float gap = Theme::Get().smallGap;
    Group& about = AddPanelPage("About");
    descriptionText = AddDescription(about);
    gainsHeading = AddLabel(about, "GainsHeading", "Next level", TextStyle::Heading).FontSize(34);
    gains = AddColumn(about, "Gains").Gap(gap).FillWidth();
    statFieldContainer = AddGrid(AddPanelPage("Stats"), "Rows", {}, 2).Gap(gap);
}

void StatSwipePanelController::Populate(std::string_view description, const StatMap& current, const StatMap& next) {
    descriptionText->SetText(description);
    FillStatRows(*gains, current, next, StatRows::Gains);
    // This follows the filling of the rows, since it counts them: a level that changes nothing
    // listed hides the heading.
    gainsHeading->SetActive(gains->object.ChildCount() > 0);
    FillStatRows(*statFieldContainer, current, next);
}

void HeroUpgradeSwipePanelController::Setup(const HeroInnitSO& hero, const HeroSaveData& record) {
    using PowerCalculationService::HeroStats;
    const int level = record.CurrentLevel;
    Populate(hero.HeroDescription, HeroStats(hero, level),
             NextHeroStage(hero, record) ? HeroStats(hero, level + 1) : StatMap());
}

void TowerSwipePanelController::Setup(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    StatMap current = instance.BaseStats;
    StatMap next = CalculateNextStatsGeneric(instance, definition);
    // Removed from both copies, as FillStatRows lists a stat found in either.
    for (const StatType hidden : {StatType::MultiShot, StatType::Homing}) {
        current.Remove(hidden);
        next.Remove(hidden);
    }
    Populate(definition.Description(), current, next);
}

void SpellSwipePanelController::Setup(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    StatMap current = instance.BaseStats;
    StatMap next = CalculateNextStatsGeneric(instance, definition);
    // A cooldown is no stat of the instance, but it is all that some spells gain by a level.
    if (const auto& spell = static_cast<const SpellStrategySO&>(definition); !spell.upgradeStages.empty()) {
        current[StatType::Cooldown] = spell.GetStatsAtLevel(instance.Level).Cooldown;
        // At the last level the cooldown gets no next value, so its row shows no increase.
        if (instance.NextStage(definition)) {
            next[StatType::Cooldown] = spell.GetStatsAtLevel(instance.Level + 1).Cooldown;
        }
    }
    Populate(definition.Description(), current, next);
}

} // namespace orsk
