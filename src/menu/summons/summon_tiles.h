#pragma once

#include "engine/scene/component.h"

namespace orsk {

class ItemTile;
class Label;
class SummonItemDatabase;

/// An entry of a pool's index: an outcome and its chance.
class SummonInfoItemUI final : public Component {
public:
    Ref<ItemTile> iconImage;
    Ref<Label> nameText;
    Ref<Label> chanceText;

    /// An unknown id leaves it as it is.
    void Setup(std::string_view id, const SummonItemDatabase& db);
};

/// One fixed outcome on show.
class SummonItemUI final : public Component {
public:
    Ref<ItemTile> iconImage;
    Ref<Label> nameText;
    Ref<const SummonItemDatabase> summonItemDatabase;
    int ID = 0;

    void Setup(std::string_view id);

private:
    void Enabled() override { Setup(ToText(ID)); }
};

SummonInfoItemUI& AddSummonInfoItem(Object& parent);
SummonItemUI& AddSummonItem(Object& parent, const SummonItemDatabase& pool, int id);

} // namespace orsk
