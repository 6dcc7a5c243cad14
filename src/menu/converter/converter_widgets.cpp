/*
 * Builds the converter's two kinds of resource tile and fills them in. The builder functions
 * create the widgets and wire them to a component, and Setup or Show then hands that component its
 * resource. Amounts can be refreshed on their own afterwards, because the component remembers the
 * resource and uses its formatter. A list item reports taps through its event, while a selection
 * slot only displays.
 */
#include "menu/converter/converter_widgets.h"

#include "core/resources/resource_type.h"
#include "engine/draw/sprite.h"
#include "widgets/kit.h"

namespace orsk {

void ResourceListItemUI::Setup(const ResourceTypeSO& res, int amount) {
    // Stored first, because RefreshAmount formats through it.
    resource = res;
    tile->icon.SetSprite(res.resourceIcon);
    tile->amount.SetText(res.resourceName);
    RefreshAmount(amount);
}

// Call it only after Setup, which supplies the resource whose format is used.
void ResourceListItemUI::RefreshAmount(int newAmount) { tile->corner.SetText(resource->formatAmount(newAmount)); }

void ResourceSelectionSlotUI::Show(const ResourceTypeSO& res, int currentAmount) {
    resource = res;
    placeholder->SetActive(false);
    words->SetOpacity(1);
    tile->Set(res.resourceIcon);
    nameText->SetText(res.resourceName);
    RefreshAmount(currentAmount);
    Bump(*tile);
}

void ResourceSelectionSlotUI::Clear() {
    // With the resource gone, a later RefreshAmount does nothing, so the default amount stays on
    // screen.
    resource = nullptr;
    const bool bare = emptyMode == EmptyStateMode::Placeholder;
    placeholder->SetActive(bare);
    words->SetOpacity(bare ? 0 : 1);
    tile->Set(bare ? nullptr : defaultIcon.Get());
    nameText->SetText(defaultName);
    amountText->SetText(defaultAmount);
}

void ResourceSelectionSlotUI::RefreshAmount(int currentAmount) {
    if (resource) {
        amountText->SetText(resource->formatAmount(currentAmount));
    }
}

ResourceListItemUI& AddResourceListItem(Object& parent, std::string name) {
    ItemTile& tile = AddItemTile(parent, std::move(name)).Captioned();
    tile.frameColor = Theme::Get().Of(Tone::Neutral);
    tile.icon.Between({0.2f, 0.36f}, {0.8f, 0.76f});
    // The tile's amount label carries the name and its corner label the amount, as Setup fills
    // them.
    tile.amount.Between({0.07f, 0.05f}, {0.93f, 0.36f});
    tile.corner.FontSize(Theme::Get().Of(TextStyle::Body).size).Between({0.07f, 0.76f}, {0.93f, 0.95f});
    tile.corner.EditFormat().align = TextAlign::Center;
    auto& item = tile.object.Add<ResourceListItemUI>();
    item.tile = tile;
    // The resource is read at the tap, so Setup may run after this but must run before the first
    // tap.
    tile.Does(item, [&item] { item.OnClicked(*item.Resource()); });
    return item;
}

// Neither Show nor Clear is called here; the slot's first state is left to the caller.
ResourceSelectionSlotUI& AddResourceSelectionSlot(Object& parent, std::string name) {
    const Theme& theme = Theme::Get();
    Group& column = AddColumn(parent, std::move(name)).Width(320).Gap(theme.smallGap);
    auto& slot = column.object.Add<ResourceSelectionSlotUI>();
    slot.tile = AddItemTile(column, "Tile").Sized(220);
    // It shows the pick; the list beside it is where a resource is picked.
    slot.tile->SetEnabled(false);
    slot.tile->frameColor = theme.Of(Tone::Premium);
    slot.placeholder = AddIcon(*slot.tile, "Placeholder", "question", 100);
    slot.placeholder->SetAlpha(0.35f);
    Group& words = AddColumn(column, "Words").FillWidth().Gap(theme.smallGap);
    slot.words = words;
    slot.nameText = AddLabel(words, "Name").FillWidth();
    Group& held = AddRow(words, "Held").Gap(theme.smallGap);
    AddLabel(held, "Caption", "Owned", TextStyle::Muted);
    slot.amountText = AddLabel(held, "Amount", {}, TextStyle::Strong);
    return slot;
}

} // namespace orsk
