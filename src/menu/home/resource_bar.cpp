/*
 * Keeps counters in step with the wallet. AddDisplay pairs a resource with its label and icon;
 * Follow subscribes and brings each row up to date, both at setup and at later enabling. Wallet
 * events then reach OnResourceUpdated, which picks the matching rows, and UpdateResourceDisplay
 * counts their text towards the new amount.
 */
#include "menu/home/resource_bar.h"

#include "core/resources/resource_manager.h"
#include "menu/home/home_screen.h"
#include "progress/energy/energy_manager.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

std::string FormatResourceAmount(const ResourceTypeSO& resource, int amount) {
    const MetaEnergyManager* energy = MetaEnergyManager::Instance();
    // Only the resource that the energy manager names gets a maximum: 12 energy of 30 reads as
    // 12/30, but 12 gold as 12.
    return energy && energy->energyType == &resource ? Format("{0}/{1}", amount, energy->settings->maxEnergy)
                                                     : ToText(amount);
}

void Pulse(Image& icon) {
    Tween::KillAll(icon.object);
    Tween::Sequence(icon.object)
        .RealTime()
        .Then(Tween::Scale(icon, 1.2f, 0.2f).Eased(Ease::OutBounce))
        .Then(Tween::Scale(icon, 1, 0.3f).Eased(Ease::InOutQuad));
}

IconValue& AddDisplay(Object& parent, ResourceUI& bar, std::string_view id) {
    const auto& resource = Assets::Get<ResourceTypeSO>(id);
    IconValue& counter = AddCounter(parent, Format("{0}Counter", id), resource.resourceIcon);
    bar.resourceDisplays.push_back({resource, counter.label, counter.icon});
    return counter;
}

} // namespace

Routine ResourceUI::Innit() {
    setUp = true;
    Follow();
    co_await NextFrame();
    co_await NextFrame();
}

void ResourceUI::Enabled() {
    if (setUp) {
        Follow();
    }
}

void ResourceUI::Disabled() {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->OnResourceUpdated.RemoveAll(*this);
    }
}

void ResourceUI::Follow() {
    ResourceManager& wallet = *ResourceManager::Instance();
    wallet.OnResourceUpdated.AddOnce(*this, &ResourceUI::OnResourceUpdated);
    for (int row = 0; row < Count(resourceDisplays); ++row) {
        // Changes made while this was disabled sent it no event, so all rows are read anew.
        UpdateResourceDisplay(row, wallet.GetResourceAmount(resourceDisplays[row].resource));
    }
}

void ResourceUI::OnResourceUpdated(const ResourceTypeSO& resource, int previous, int amount) {
    for (int row = 0; row < Count(resourceDisplays); ++row) {
        if (resourceDisplays[row].resource == &resource) {
            UpdateResourceDisplay(row, amount);
            if (amount > previous) {
                Pulse(*resourceDisplays[row].resourceIcon);
            }
        }
    }
}

void ResourceUI::UpdateResourceDisplay(int row, int amount) {
    // It captures the row number and not a reference, which a later push_back to the list could
    // leave dangling.
    const auto show = [this, row](int value) {
        ResourceDisplay& display = resourceDisplays[row];
        display.shown = value;
        display.amountText->SetText(FormatResourceAmount(*display.resource, value));
    };
    const ResourceDisplay& display = resourceDisplays[row];
    display.resourceIcon->SetColor(display.resource->resourceColor);
    // Ends a count still under way; shown keeps the value it had reached. If 100 to 150 is cut off
    // at 130 by a new amount of 200, the next count runs from 130 to 200.
    Tween::KillAll(*display.amountText);
    if (display.shown == amount) {
        // The text is written even without a change, since shown starts at 0 and a wallet of 0
        // would otherwise leave a new label unset.
        show(amount);
    } else {
        Tween::Between(*display.amountText, display.shown, amount, 0.5f, show)
            .Eased(Ease::OutCubic)
            .RealTime()
            .OwnedBy(*this);
    }
}

void AddResourceBar(Object& parent, HomeScreen& home) {
    Group& row = AddRow(parent, "ResourceBar").Gap(Theme::Get().margin).Padding({Theme::Get().smallGap, 0});
    home.resourceBar = row.object.Add<ResourceUI>();
    const auto add = [&](std::string_view id) -> ToneButton& {
        IconValue& counter = AddDisplay(row, *home.resourceBar, id);
        ToneButton& plus = AddPlusButton(counter, Format("{0}Plus", id));
        counter.Width(310);
        return plus;
    };
    home.energyPlus = add(ResourceIds::Energy);
    home.goldPlus = add(ResourceIds::Gold);
    home.diamondPlus = add(ResourceIds::Diamond);
}

void AddWalletCounter(Object& parent, std::string_view resourceId) {
    Group& holder = AddRow(parent, "Wallet");
    auto& bar = holder.object.Add<ResourceUI>();
    AddDisplay(holder, bar, resourceId);
    // Stands in for Innit, and comes after AddDisplay so that Enabled finds the row in place.
    bar.setUp = true;
}

} // namespace orsk
