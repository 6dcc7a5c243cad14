#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class RuntimeCardPicker;
class WeightedCardPicker;

/// Prepares the card pool for the levels: the cards of what the player has equipped, and those of no one.
class MetaCardManager final : public Survivor<MetaCardManager> {
public:
    MetaCardManager();

    Ref<const WeightedCardPicker> basePicker;
    /// Null until the first rebuild. Each rebuild makes a new one.
    std::shared_ptr<RuntimeCardPicker> RuntimePicker;
    Event<> OnPoolRebuilt;

    /// A step of the menu's start-up: from here on the pool follows the save and the loadout.
    Routine Innit();
    void RebuildPicker();
    void PrintPoolToConsole() const;
};

} // namespace orsk
