#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Dialog;
class Image;
class Label;
class ResourceTypeSO;

namespace dev {

/// The widgets of the older dialog for rolling a trait. It has no behaviour: each slot now rolls for itself.
class TraitRollPanelUI final : public Survivor<TraitRollPanelUI> {
public:
    Ref<Dialog> panelRoot;
    Ref<Image> selectedUnitIcon;
    Ref<Image> resultTraitIcon;
    Ref<Label> resultTraitName;
    Ref<Image> resourceIcon;
    Ref<Label> resourceAmountText;
    Ref<Label> playerResourceText;
    Ref<Button> rollButton;
    Ref<const ResourceTypeSO> traitCurrency;
    int currentSlotIndex = 0;
};

/// Marks the place from which a hero's shards were once drawn.
class ShardOpener final : public Component {};

/// Lays the dialog out, and hands its widgets to the `TraitRollPanelUI`.
Dialog& BuildTraitRollPanel(Object& canvas);

} // namespace dev
} // namespace orsk
