#pragma once

#include "core/definitions/entity_type.h"
#include "engine/base/event.h"

#include <string>

namespace orsk {

/// The screen that shows a tower on its way into the loadout, and ends with `EquipManager::PerformTowerSwap`.
class ITowerSwapPanel {
public:
    virtual ~ITowerSwapPanel() = default;

    /// False for a tower that the collection does not list.
    virtual bool CanShow(const std::string& instanceID) const = 0;
    /// The player picks the slot to replace.
    virtual void Show(const std::string& instanceID) = 0;
    virtual void ShowAndAutoSelect(const std::string& instanceID, int targetSlotIndex) = 0;
    virtual bool IsPanelActive() const = 0;
    virtual void OnEquipSlotClicked(int slotIndex) = 0;
};

/// The loadout: the three towers, the hero and the spell that every level takes. Each change is saved at once.
class EquipManager {
public:
    /// Asks to read the loadout again. One action may raise it several times, and before anything has changed.
    static inline StaticEvent<> OnEquipChanged;
    /// The screens that show the loadout are to draw it again.
    static inline StaticEvent<> OnRedraw;
    /// After each request to take a tower or spell out.
    static inline StaticEvent<> OnUnequipped;

    /// Without one, towers are equipped at once.
    static inline Ref<ITowerSwapPanel> swapPanel;

    /// Whether a level may start: a hero, three towers and a spell are equipped.
    static bool HasValidCollection();
    static bool IsTowerEquipped(std::string_view instanceID);

    // The ids are copies, as callers pass entries of the very lists that these change.

    /// `id` is that of an instance or of a definition.
    static void RequestEquip(std::string id, DefinitionType type);
    /// A hero cannot be taken out.
    static void RequestUnequip(std::string id, DefinitionType type);
    /// Refused, with a warning, when another slot holds the same kind of tower.
    static void PerformTowerSwap(std::string instanceID, int slotIndex);
    /// Picks the slot to replace while the swap panel is open, and returns whether it was.
    static bool OnTowerSlotClicked(int slotIndex);

private:
    static void HandleTowerEquipFlow(const std::string& instanceID);
    static void EquipTowerInstanceAt(const std::string& instanceID, int index);
    static void EquipHero(const std::string& id);
    static void EquipSpellInstance(const std::string& instanceID);
    static void EquipSpell(const std::string& id);
};

} // namespace orsk
