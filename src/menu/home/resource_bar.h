#pragma once

#include "engine/scene/component.h"

namespace orsk {

class Image;
class Label;
class ResourceTypeSO;
struct HomeScreen;

/// A counter of the resource bar: the resource, and the text and icon that show it.
struct ResourceDisplay {
    Ref<const ResourceTypeSO> resource;
    Ref<Label> amountText;
    Ref<Image> resourceIcon;
    /// What the text says, which trails the wallet while it counts.
    int shown = 0;
};

/// Counters that follow the wallet: they count to each new amount, and their icons pulse at a gain.
class ResourceUI final : public Component {
public:
    std::vector<ResourceDisplay> resourceDisplays;
    /// From then on it follows the wallet whenever it shows.
    bool setUp = false;

    Routine Innit();

private:
    void Enabled() override;
    void Disabled() override;
    void Follow();
    void OnResourceUpdated(const ResourceTypeSO& resource, int previous, int amount);
    void UpdateResourceDisplay(int row, int amount);
};

/// Energy, gold and diamonds, each with its plus button.
void AddResourceBar(Object& parent, HomeScreen& home);
/// A counter of one resource for a page that covers the home screen's bar. It follows the wallet whenever it shows.
void AddWalletCounter(Object& parent, std::string_view resourceId);

} // namespace orsk
