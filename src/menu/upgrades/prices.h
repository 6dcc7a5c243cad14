#pragma once

#include "core/resources/resource_type.h"
#include "engine/ui/widget.h"

namespace orsk {

class IconValue;
class Label;

/// An amount on a dark capsule, with a tooltip, for `ShowHeld`.
IconValue& AddHeldAmount(Object& parent, std::string name);
/// Writes what is held against what is needed, in red when it is too little. Returns whether it is enough.
bool ShowHeld(IconValue& amount, const ResourceTypeSO& resource, int needed, std::string_view pattern = "{0}/{1}");

/// The price of a next level: its gold, one other resource, and a line that says what stands in the way.
class PriceView final : public Fluent<PriceView> {
public:
    PriceView();

    Group& amounts;
    IconValue& gold;
    IconValue& resource;
    Label& hint;

    /// Of several other resources only the last is shown. Returns whether all of the price is held.
    bool Show(const std::vector<ResourceCost>& price);
    void ShowMax(std::string_view why);
};

inline PriceView& AddPriceView(Object& parent) { return AddWidget<PriceView>(parent, "Price"); }

} // namespace orsk
