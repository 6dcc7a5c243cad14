#pragma once

#include "engine/scene/singleton.h"

#include <array>

namespace orsk {

class CollectionSlotUI;
class Label;

/// The loadout as the collection shows it: the hero and its ability, three towers and a spell. It changes nothing.
class EquipSlotUI final : public Singleton<EquipSlotUI> {
public:
    Ref<CollectionSlotUI> heroSlotUI, heroAbilitySlotUI, spellSlotUI;
    std::array<Ref<CollectionSlotUI>, 3> towerSlotUIs;
    Ref<Label> equippedHeroText;

    /// A step of the start-up, at whose end the slots are first painted.
    Routine Innit();

    void RefreshHeroSlot();
    void RefreshTowerSlots();
    void RefreshSpellSlots();
    void RefreshAllSlots();
    void RefreshUpgradeArrows();

    /// Tints the tower slots.
    void HighlightSlots(bool on, bool isSwapMode);

private:
    void RefreshTowerSlot(int index);
    void RefreshSpellSlots_Legacy(const std::string& spellID);
};

EquipSlotUI& BuildLoadoutStrip(Object& parent);

} // namespace orsk
