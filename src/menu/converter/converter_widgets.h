#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ItemTile;
class Label;
class ResourceTypeSO;
class Sprite;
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
    /// While it is empty, it shows only the placeholder, or else the default icon, name and amount.
    enum class EmptyStateMode { Placeholder, DefaultContent };

    Ref<ItemTile> tile;
    /// Holds the name and the amount.
    Ref<Widget> words;
    Ref<Label> nameText;
    Ref<Label> amountText;
    Ref<Widget> placeholder;
    EmptyStateMode emptyMode = EmptyStateMode::Placeholder;
    Ref<const Sprite> defaultIcon;
    std::string defaultName = "Select a resource";
    std::string defaultAmount = "-";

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
