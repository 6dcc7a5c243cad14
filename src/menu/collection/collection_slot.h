#pragma once

#include "core/definitions/entity_type.h"
#include "core/rarity/rarity_type.h"
#include "core/stats/status_effect_type.h"
#include "engine/tween/tween.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class GameEntityInstanceData;
class HeroInnitSO;
class InstancedDefinition;

/// What a slot shows.
struct SlotItem {
    const Sprite* icon = nullptr;
    /// Of an instance, or else of a definition.
    std::string id;
    DefinitionType type = DefinitionType::Tower;
    std::string name;
    bool isUnlocked = true;
    int level = 0;
    RarityType rarity = RarityType::Common;
    StatusEffectType statusEffect = StatusEffectType::None;

    /// A tower or spell that the player does not have.
    static SlotItem Locked(const InstancedDefinition& definition);
    static SlotItem Of(const GameEntityInstanceData& instance, const InstancedDefinition& definition);
    /// As the save has it, owned or not.
    static SlotItem Of(const HeroInnitSO& hero);
};

/// A tower, hero or spell as a card in a list or in the loadout. Each set-up replaces all that it showed before.
class CollectionSlotUI final : public Fluent<CollectionSlotUI, RarityFrame> {
public:
    using Action = std::function<void(const std::string& id, DefinitionType type)>;

    CollectionSlotUI();

    std::string id;
    Event<std::string, DefinitionType> OnClicked;
    /// After each set-up.
    Event<> OnPainted;

    const Sprite* Icon() const { return iconImage.GetSprite(); }
    DefinitionType Type() const { return type; }
    bool IsUnlocked() const { return isUnlocked; }
    int CurrentLevel() const { return level; }
    bool ShowsUpgradeArrow() const { return upgradeArrow.IsActiveSelf(); }

    /// `onTap`, if there is one, becomes its only action.
    void Setup(const SlotItem& item, Action onTap = {});
    /// As a place in the loadout that waits to be filled.
    void SetupEmpty(DefinitionType kind, Action onTap = {});
    /// The bare number in place of "LVL 7".
    void SetUseSimpleLevelFormat(bool useSimple);
    /// For a small slot.
    CollectionSlotUI& WithoutName();

    /// Shows the arrow while the next level can be paid.
    void RefreshUpgradeArrow();
    void UpdateUpgradeArrow(bool active);

private:
    void ShowLevel();

    Image& iconImage;
    Label& nameText;
    Box& levelBand;
    Label& levelText;
    Image& lockOverlay;
    Image& statusEffectIcon;
    Image& upgradeArrow;

    DefinitionType type = DefinitionType::Tower;
    bool isUnlocked = false;
    int level = 0;
    bool useSimpleLevelFormat = false;
    Tween upgradeArrowTween;
};

inline CollectionSlotUI& AddCollectionSlot(Object& parent, std::string name) {
    return AddWidget<CollectionSlotUI>(parent, std::move(name));
}

/// A titled grid of slots, which it keeps and uses again from one filling to the next.
class CollectionList final : public Fluent<CollectionList> {
public:
    /// With no `emptyText` it hides itself while it is empty.
    CollectionList(std::string_view title, std::string_view emptyText);

    /// Empties it, for a run of `Add`.
    void Clear();
    /// The slot is named after the definition: "Slot_Archer", and "Slot_Archer_2" for a second copy.
    void Add(std::string_view definitionID, const SlotItem& item, CollectionSlotUI::Action onTap);
    Snapshot<CollectionSlotUI> Slots() const;

private:
    Label& heading;
    Group& grid;
    Label& empty;
    int shown = 0;
    OrderedMap<std::string, int> copies;
};

} // namespace orsk
