#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ItemTile;
class Label;
class ResourceTypeSO;
class Widget;

/// An entry of the converter's list.
class ResourceListItemUI final : public Component {
public:
    Ref<ItemTile> tile;

    Event<const ResourceTypeSO&> OnClicked;

    const ResourceTypeSO* Resource() const { return resource; }
    void Setup(const ResourceTypeSO& res, int amount);
    void RefreshAmount(int newAmount);

private:
    Ref<const ResourceTypeSO> resource;
};

/// The converter's input or its output.
class ResourceSelectionSlotUI final : public Component {
public:
    Ref<ItemTile> tile;
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<Widget> placeholder;
    /// Its name while it is empty.
    std::string defaultName = "Select a resource";

    /// Null while it is empty.
    const ResourceTypeSO* Current() const { return resource; }
    void Show(const ResourceTypeSO& res, int currentAmount);
    void Clear();
    void RefreshAmount(int currentAmount);

private:
    Ref<const ResourceTypeSO> resource;
};

ResourceListItemUI& AddResourceListItem(Object& parent, std::string name);
ResourceSelectionSlotUI& AddResourceSelectionSlot(Object& parent, std::string name);

} // namespace orsk
