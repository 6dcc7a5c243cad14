/*
 * Builds the rows that list stats and what a level adds to them. FillStatRows empties the
 * container and merges the two maps, AddStatRow leaves out or makes one row for each stat, and
 * StatDisplaySlot writes the values. Setup prepares both ways of showing a change, with the
 * increase visible; ShowNextValue, called after it, swaps that for an arrow and the coming value.
 */
#include "menu/upgrades/stat_rows.h"

#include "core/stats/stat_visual_library.h"
#include "engine/text/strings.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

// The stats listed keep up to two decimals, so 1.5 stays 1.5 where the default would round it to a
// whole number.
std::string_view ValueFormat(StatType stat) {
    using enum StatType;
    switch (stat) {
    case AreaOfEffect:
    case AreaSize:
    case AttackSpeed:
    case Cooldown:
    case CritChance:
    case CritMultiplier:
    case DamageMultiplier:
    case Duration:
    case FalloutDamage:
    case FastEnemyDamageMultiplier:
    case FireRate:
    case IgniteDamage:
    case IgniteDuration:
    case InitDamage:
    case MarkDamageMultiplier:
    case MaxDamage:
    case ShieldBreakMultiplier:
    case ShieldDamageMultiplier: return "0.##";
    case SlowRatio: return "0.##%";
    default: return "0";
    }
}

void AddStatRow(Object& container, StatType stat, float current, std::optional<float> next, StatRows which) {
    const bool changes = StatDisplaySlot::Changes(current, next);
    // Tested before the library is asked, so an unchanged stat without a visual gives no warning
    // in the list of gains.
    if (which == StatRows::Gains && !changes) {
        return;
    }
    const auto& library = StatVisualLibrarySO::Get();
    const auto* look = library.GetVisualData(stat);
    if (!look) {
        Log::Warning("[SwipePanel] No visual data for {0} in library!", stat);
        return;
    }
    auto& row = AddWidget<StatDisplaySlot>(container, Format("Stat_{0}", stat));
    row.Setup(changes ? library.upgradeableBackgroundSprite : library.backgroundSprite, look->iconSprite,
              look->displayName, current, next, ValueFormat(stat), look->valueSuffix);
    row.SetCurrentValueColor(changes ? Color::White : Color::Black);
    if (which == StatRows::Gains) {
        row.ShowNextValue();
    }
}

} // namespace

StatDisplaySlot::StatDisplaySlot()
    : backgroundImage(AddImage(object, "Background").SetFit(SpriteFit::Sliced).Cover()),
      statIcon(AddIcon(object, "Icon", {}, 54)), statNameText(AddLabel(object, "Name").AlignLeft().Flex()),
      currentValueText(AddLabel(object, "Value", {}, TextStyle::Strong)),
      arrowObject(AddIcon(object, "Arrow", "arrow_right", 38)),
      nextValueText(AddLabel(object, "Next", {}, TextStyle::Strong).Colored(Theme::Get().good)),
      increaseText(AddLabel(object, "Increase", {}, TextStyle::Strong).Colored(Theme::Get().good)) {
    Row(Theme::Get().smallGap).Padding({12, 0, 22, 0}).Height(72).FillWidth();
}

bool StatDisplaySlot::Changes(float currentValue, std::optional<float> nextValue) {
    // Differences up to 0.001 count as rounding noise of floats, and without a next value nothing
    // changes.
    return nextValue && std::abs(*nextValue - currentValue) > 0.001f;
}

void StatDisplaySlot::Setup(const Sprite* background, const Sprite* icon, std::string_view statName, float currentValue,
                            std::optional<float> nextValue, std::string_view valueFormat,
                            std::string_view valueSuffix) {
    const auto written = [&](float value) { return ToText(value, valueFormat).append(valueSuffix); };
    backgroundImage.SetSprite(background);
    statIcon.SetSprite(icon);
    statNameText.SetText(statName);
    currentValueText.SetText(written(currentValue));
    arrowObject.SetActive(false);
    nextValueText.SetActive(false);
    increaseText.SetActive(Changes(currentValue, nextValue));
    if (!nextValue) {
        return;
    }
    // Written even though the label is hidden, so that ShowNextValue has only to reveal it.
    nextValueText.SetText(written(*nextValue));
    // A percentage keeps its exact step, up to two decimals, even if its values are written whole:
    // 10 to 12.5 gives +2.5%.
    const bool inPerCent = valueSuffix == "%" || valueSuffix == "'%'";
    // Whole numbers must add up as they are written: 15.5 and 17 read "16" and "17", so the step is "+1".
    const bool whole = valueFormat == "0" && !inPerCent;
    const float increase = whole ? std::round(*nextValue) - std::round(currentValue) : *nextValue - currentValue;
    // A fall brings its own minus sign, so only a rise or zero gets a plus: with the format 0.##,
    // 8 to 7.5 reads -0.5.
    increaseText.SetText("{0}{1}", increase >= 0 ? "+" : "",
                         inPerCent ? ToText(increase, "0.##") + "%" : ToText(increase, Replace(valueFormat, "%", "")));
}

void StatDisplaySlot::SetCurrentValueColor(Color value) {
    // Only the exact black picks the ink style; the name and the value then share one paint.
    const bool dark = value == Color::Black;
    ApplyStyle(statNameText, dark ? TextStyle::Ink : TextStyle::Body);
    currentValueText.paint = statNameText.paint;
    currentValueText.SetColor(value);
}

void StatDisplaySlot::ShowNextValue() {
    arrowObject.SetActive(true);
    nextValueText.SetActive(true);
    increaseText.SetActive(false);
}

void FillStatRows(Object& container, const StatMap& current, const StatMap& next, StatRows which) {
    container.DestroyChildren();
    StatMap listed = current;
    for (const auto& [stat, value] : next) {
        // This adds the stats that only the next level has, and for the others writes back the
        // value already there.
        listed[stat] = current.ValueOr(stat);
    }
    for (const auto& [stat, value] : listed) {
        const float* coming = next.Find(stat);
        AddStatRow(container, stat, value, coming ? std::optional(*coming) : std::nullopt, which);
    }
}

} // namespace orsk
