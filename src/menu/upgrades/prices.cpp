/*
 * Draws amounts as held against needed and answers whether a price can be paid, both from the
 * wallet. AddHeldAmount makes a capsule and ShowHeld fills it. PriceView keeps two of them with a
 * hint, which each call of Show or ShowMax writes again.
 */
#include "menu/upgrades/prices.h"

#include "core/resources/resource_manager.h"
#include "widgets/kit.h"
#include "widgets/tooltips/tooltip.h"

namespace orsk {
namespace {

ResourceManager& Wallet() { return *ResourceManager::Instance(); }

void AddResourceTooltip(IconValue& amount) {
    amount.Pointer().OnClick.Add(amount, [&amount] {
        // The resource is found from the icon at the time of the tap, as one capsule can show
        // different resources in turn.
        if (const ResourceTypeSO* resource = Wallet().GetByIcon(amount.icon.GetSprite())) {
            TooltipBinder::Ensure().Show(*resource, amount.icon);
        }
    });
}

} // namespace

IconValue& AddHeldAmount(Object& parent, std::string name) {
    IconValue& amount = AddCounter(parent, std::move(name), {});
    AddResourceTooltip(amount);
    return amount;
}

bool ShowHeld(IconValue& amount, const ResourceTypeSO& resource, int needed, std::string_view pattern) {
    const int held = Wallet().GetResourceAmount(&resource);
    amount.Set(resource.resourceIcon, Format(pattern, held, needed)).SetActive(true);
    amount.label.SetColor(held >= needed ? Color::White : Theme::Get().bad);
    return held >= needed;
}

PriceView::PriceView()
    : amounts(AddRow(object, "Amounts").Gap(Theme::Get().largeGap)), gold(AddHeldAmount(amounts, "GoldCost")),
      resource(AddHeldAmount(amounts, "ResourceCost")),
      hint(AddLabel(object, "Hint", {}, TextStyle::Muted).FillWidth().Height(36)) {
    Column(4).FillWidth();
}

bool PriceView::Show(const std::vector<ResourceCost>& price) {
    const ResourceTypeSO& coin = *Wallet().GetByID(ResourceIds::Gold);
    // Gold is drawn first with nothing needed, so a price without a gold row still shows the
    // amount held, such as 250/0, and a MAX left by ShowMax is replaced.
    ShowHeld(gold, coin, 0);
    resource.SetActive(false);
    hint.SetText("");
    for (const ResourceCost& row : price) {
        // A shortage in a later row replaces the hint of an earlier one.
        if (!ShowHeld(row.ResourceType == &coin ? gold : resource, *row.ResourceType, row.Amount)) {
            hint.SetText("Not enough: {0}", row.ResourceType->resourceName);
        }
    }
    return Wallet().HasEnoughResources(price);
}

void PriceView::ShowMax(std::string_view why) {
    gold.label.SetText("MAX").SetColor(Color::White);
    gold.icon.SetSprite("crown");
    resource.SetActive(false);
    hint.SetText(why);
}

} // namespace orsk
