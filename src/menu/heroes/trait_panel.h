#pragma once

#include "core/definitions/entity_type.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class IDefinition;
class TraitSO;

/// One of a hero's trait slots, with the button that rolls it.
class TraitSlotUI final : public Fluent<TraitSlotUI, RarityFrame> {
public:
    TraitSlotUI();

    /// `traitID` is empty for a slot that was never rolled.
    void Setup(std::string_view traitID, std::string ownerID, int index);
    void RollForTrait();

private:
    void Show(Picture picture, std::string_view name, std::string_view description);
    void Show(const TraitSO& trait);

    Image& icon;
    Label& nameText;
    Label& descText;
    std::string id;
    int slotIndex = 0;
};

/// The trait slots that a rarity allows, side by side.
class TraitList final : public Fluent<TraitList> {
public:
    TraitList();

    /// Only a hero's slots can hold anything.
    void Show(const IDefinition& definition, DefinitionType type);
};

/// The catalogue of every trait, which is filled when it is first opened.
class TraitIndexUI final : public Component {
public:
    Ref<Widget> panelRoot, contentParent;

    void TogglePanel();
    void BuildIndex();

private:
    bool isBuilt = false;
};

/// Makes the collection's trait tab, and the catalogue that opens from it.
TraitList& BuildTraitPanel(Object& canvas);

} // namespace orsk
