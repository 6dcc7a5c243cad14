#pragma once

#include "core/definitions/entity_type.h"
#include "core/rarity/rarity_type.h"
#include "core/stats/status_effect_type.h"
#include "engine/tween/tween.h"
#include "widgets/kit/tiles.h"

namespace orsk {

class AssetTypes;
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
    /// Takes every action away.
    void ClearAllOnclicks() { OnClicked.Clear(); }
    /// The picture of an empty place. A missing sprite is ignored.
    void SetDefaultEmptyBG(Picture picture);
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
    void StartUpgradeArrowTween();

    Image& iconImage;
    Label& nameText;
    Box& levelBand;
    Label& levelText;
    Image& lockOverlay;
    Image& statusEffectIcon;
    Image& upgradeArrow;

    Ref<const Sprite> defaultEmptyBG = Picture("slot_empty").sprite;
    DefinitionType type = DefinitionType::Tower;
    bool isUnlocked = false;
    int level = 0;
    bool useSimpleLevelFormat = false;
    Tween upgradeArrowTween;
};

inline CollectionSlotUI& AddCollectionSlot(Object& parent, std::string name) {
    return AddWidget<CollectionSlotUI>(parent, std::move(name));
}

/// A titled grid of slots. It reuses them by position, takes more from a pool and hands the surplus back.
class CollectionList final : public Fluent<CollectionList> {
public:
    struct Entry {
        /// Names the slot: "Slot_Archer", and "Slot_Archer_2" for a second copy.
        std::string definitionID;
        SlotItem item;
        CollectionSlotUI::Action onTap;
    };

    /// With no `emptyText` it hides itself while it is empty.
    CollectionList(std::string_view slotPoolKey, std::string_view title, std::string_view emptyText);

    void Populate(const std::vector<Entry>& entries);
    Snapshot<CollectionSlotUI> Slots() const;

private:
    /// False when the pool gives none.
    bool TakeSlot();
    void ReleaseLastSlot();

    std::string poolKey;
    Label& heading;
    Group& grid;
    Label& empty;
};

// The pools of slots, each of the template of that name.
inline constexpr std::string_view TOWER_SLOT_POOL_KEY = "TowerSlot";
inline constexpr std::string_view HERO_SLOT_POOL_KEY = "HeroSlot";
inline constexpr std::string_view SPELL_SLOT_POOL_KEY = "SpellSlot";

/// Gives the scene a pool manager too, if it has none.
void CreateSlotPools();
void RegisterCollectionAssets(AssetTypes& types);

} // namespace orsk
