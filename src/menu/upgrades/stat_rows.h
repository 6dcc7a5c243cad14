#pragma once

#include "core/stats/stat_type.h"
#include "engine/ui/widget.h"

namespace orsk {

class Image;
class Label;
class Sprite;

/// One stat: its icon, name and value, and what the next level adds.
class StatDisplaySlot final : public Fluent<StatDisplaySlot> {
public:
    StatDisplaySlot();

    Image& backgroundImage;
    Image& statIcon;
    Label& statNameText;
    Label& currentValueText;
    Image& arrowObject;
    Label& nextValueText;
    Label& increaseText;

    static bool Changes(float currentValue, std::optional<float> nextValue);

    void Setup(const Sprite* background, const Sprite* icon, std::string_view statName, float currentValue,
               std::optional<float> nextValue, std::string_view valueFormat, std::string_view valueSuffix);
    /// Dark text, for a light background, has no outline.
    void SetCurrentValueColor(Color value);
    /// The value to come, in place of the increase.
    void ShowNextValue();
};

/// Which stats a list of rows holds, and how it writes them.
enum class StatRows {
    All,
    /// Only those that the next level changes, each with its value before and after.
    Gains,
};

/// Replaces the children of `container` with a row for each stat that `current` or `next` holds.
void FillStatRows(Object& container, const StatMap& current, const StatMap& next = {}, StatRows which = StatRows::All);

} // namespace orsk
