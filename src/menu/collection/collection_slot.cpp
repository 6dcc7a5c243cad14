/*
 * Draws the cards of the collection and fills the lists that hold them. A definition, an owned
 * instance or a hero is first turned into a SlotItem, which CollectionSlotUI::Setup puts on a
 * card. CollectionList::Populate matches the number of cards to its entries by taking from a pool
 * or giving back, and then sets up every card anew. Cards are therefore reused for other items,
 * and nothing from the previous one may survive Setup. The templates must be registered before the
 * pools are created from them.
 */
#include "menu/collection/collection_slot.h"

#include "core/definitions/definition_database.h"
#include "core/pools/object_pool_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/stats/status_effect_icon_library.h"
#include "engine/data/content.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "menu/upgrades/upgrade_screen.h"
#include "widgets/kit.h"
#include "widgets/motion/sway.h"

namespace orsk {
namespace {

// Used for the template and for the grid, so a card fills its cell exactly.
constexpr Vec2 ListCell{204, 256};
constexpr float BandHeight = 42;

struct SlotPool {
    std::string_view key;
    int defaultCapacity;
    int maxSize;
};

// The key serves both as the pool's name and as the name of the template it copies, so a pool
// added here is registered and created without further code.
constexpr SlotPool SlotPools[] = {
    {TOWER_SLOT_POOL_KEY, 30, 100}, {HERO_SLOT_POOL_KEY, 20, 50}, {SPELL_SLOT_POOL_KEY, 30, 100}};

Label& AddName(Object& slot) {
    Label& name = AddParagraph(slot, "Name", {}, TextStyle::Body).At(Anchor::Top, {0, -14}).FillWidth().Height(66);
    name.FontSize(28).SetMargin({20, 0});
    return name;
}

Box& AddLevelBand(Object& slot) {
    const BoxPaint paint{.top = Theme::Get().outline.WithAlpha(0.72f), .radius = 14};
    Box& band = AddBox(slot, "Band", paint).At(Anchor::Bottom, {0, 18}).Height(BandHeight).Blocking(false);
    return band.Padding({16, 0}).AtLeast(64);
}

} // namespace

// Describes a definition without a save record, so the id is the definition's. Tower items keep
// the default type of SlotItem; only the spell branch sets one.
SlotItem SlotItem::Locked(const InstancedDefinition& definition) {
    SlotItem item{.id = definition.ID(), .isUnlocked = false, .rarity = definition.definitionRarity()};
    if (const auto* spell = dynamic_cast<const SpellStrategySO*>(&definition)) {
        item.icon = spell->GetIcon(IconContext::Collection);
        item.type = DefinitionType::Spell;
        item.name = spell->SpellName();
    } else if (const auto* tower = dynamic_cast<const TowerDefinitionSO*>(&definition)) {
        item.icon = tower->towerIcon;
        item.name = tower->towerName;
        item.statusEffect = tower->statusEffectType;
    }
    return item;
}

// Takes picture and name from the definition, then lets the instance override the rest. The id
// changes from definition ID to instance ID, which tells copies of the same tower apart.
SlotItem SlotItem::Of(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    SlotItem item = Locked(definition);
    item.id = instance.InstanceID;
    item.isUnlocked = instance.IsUnlocked;
    item.level = instance.Level;
    item.rarity = instance.Rarity;
    return item;
}

SlotItem SlotItem::Of(const HeroInnitSO& hero) {
    // A hero missing from the save gets the default record instead of failing. A locked hero is
    // given level 0, whatever its record says.
    const HeroSaveData record = PlayerSave().heroes.ValueOr(hero.HeroID);
    return {.icon = hero.GetIcon(IconContext::Collection),
            .id = hero.HeroID,
            .type = DefinitionType::Hero,
            .name = hero.HeroName,
            .isUnlocked = record.isUnlocked,
            .level = record.isUnlocked ? record.CurrentLevel : 0,
            .rarity = hero.rarity};
}

CollectionSlotUI::CollectionSlotUI()
    : iconImage(AddImage(object, "Icon").Cover({16, 70, 16, 40})), nameText(AddName(object)),
      levelBand(AddLevelBand(object)), levelText(AddLabel(levelBand, "Level").FontSize(30)),
      lockOverlay(AddIcon(object, "Lock", Theme::Get().lockIcon, 72).CenteredAt(Anchor::Center)),
      statusEffectIcon(AddIcon(object, "Status", {}, 54).At(Anchor::BottomLeft, {14, BandHeight + 20})),
      upgradeArrow(AddIcon(object, "UpgradeArrow", "upgrade", 56).CenteredAt(Anchor::BottomRight, {-36, 88})) {
    upgradeArrow.SetActive(false);
    // The click handler is set once and reads id and type at the time of the tap, so it stays
    // right when the card is reused. Setup replaces only what listens to OnClicked.
    Does([this] { OnClicked(id, type); });
}

// Gives the room of the name to the picture and moves the arrow lower to match.
CollectionSlotUI& CollectionSlotUI::WithoutName() {
    nameText.SetActive(false);
    iconImage.SetMargin({18, 16, 18, 40});
    upgradeArrow.CenteredAt(Anchor::BottomRight, {-30, 40});
    return *this;
}

// Puts an item on the card and overwrites all that the last one left. The fields are stored first,
// because ShowLevel and RefreshUpgradeArrow read them.
void CollectionSlotUI::Setup(const SlotItem& item, Action onTap) {
    id = item.id;
    type = item.type;
    isUnlocked = item.isUnlocked;
    level = item.level;

    SetRarity(item.rarity);
    iconImage.SetSprite(item.icon).SetGrey(!isUnlocked).SetColor(Color::White.Shaded(isUnlocked ? 1 : 0.6f));
    lockOverlay.SetActive(!isUnlocked);
    levelBand.SetActive(true);
    ShowLevel();

    // A hero that is not owned yet has its name where its level would be.
    const bool nameBelow = type == DefinitionType::Hero && !isUnlocked;
    nameText.SetText(nameBelow ? "" : item.name);
    // Has to come after ShowLevel, which would write the level over the name.
    if (nameBelow) {
        levelText.SetText(item.name);
    }
    statusEffectIcon.SetSprite(StatusEffectIconLibrary::Get().GetIcon(item.statusEffect));
    statusEffectIcon.SetActive(item.statusEffect != StatusEffectType::None);
    RefreshUpgradeArrow();

    // Without this a reused card would also run the tap actions of its earlier items. A null onTap
    // leaves the card without a reaction.
    ClearAllOnclicks();
    if (onTap) {
        OnClicked.Add(*this, std::move(onTap));
    }
    OnPainted();
}

void CollectionSlotUI::SetDefaultEmptyBG(Picture picture) {
    // A picture without a sprite is ignored, so the earlier background stays.
    if (picture.sprite) {
        defaultEmptyBG = picture.sprite;
    }
}

void CollectionSlotUI::SetupEmpty(DefinitionType kind, Action onTap) {
    // Setup with a blank item clears the card first; the lines below then replace its frame
    // colour, picture and level band. Done in the other order, Setup would undo them. The card is
    // painted again because the frame colour has changed since.
    Setup({.type = kind}, std::move(onTap));
    isUnlocked = false;
    frameColor = Theme::Get().Of(Tone::Neutral).Shaded(0.7f);
    iconImage.SetSprite(defaultEmptyBG);
    levelBand.SetActive(false);
    OnPainted();
}

void CollectionSlotUI::SetUseSimpleLevelFormat(bool useSimple) {
    useSimpleLevelFormat = useSimple;
    ShowLevel();
}

void CollectionSlotUI::ShowLevel() {
    // A locked item shows 0, even if its level is higher.
    levelText.SetText(useSimpleLevelFormat ? "{0}" : "LVL {0}", isUnlocked ? level : 0);
}

void CollectionSlotUI::RefreshUpgradeArrow() {
    // A locked item never shows the arrow, and the cost is not even looked up for it.
    UpdateUpgradeArrow(isUnlocked && MetaUpgradeUIManager::CanAffordUpgradeByInstanceID(id, type, level));
}

// May be called again and again: a tween that is already playing is left alone, so the sway does
// not jump back on every resource update. Switching off resets the scale, which the killed tween
// may have left anywhere up to 1.15.
void CollectionSlotUI::UpdateUpgradeArrow(bool active) {
    upgradeArrow.SetActive(active);
    if (!active) {
        upgradeArrowTween.Kill();
        upgradeArrow.object.SetLocalScale(1);
    } else if (!upgradeArrowTween.IsPlaying()) {
        StartUpgradeArrowTween();
    }
}

void CollectionSlotUI::StartUpgradeArrowTween() {
    upgradeArrowTween = Swaying(Tween::Scale(upgradeArrow, 1.15f, 0.5f));
}

CollectionList::CollectionList(std::string_view slotPoolKey, std::string_view title, std::string_view emptyText)
    : poolKey(slotPoolKey),
      heading(AddLabel(object, "Heading", title, TextStyle::Heading).FontSize(36).AlignLeft().FillWidth()),
      grid(AddGrid(object, "Slots", ListCell).Gap(16).Align(Anchor::TopLeft)),
      empty(AddParagraph(object, "Empty", emptyText, TextStyle::Muted).Height(110)) {
    Column(Theme::Get().smallGap).FillWidth();
}

void CollectionList::Populate(const std::vector<Entry>& entries) {
    // Only the difference is taken or returned: going from 8 entries to 5 releases the last three
    // cards and reuses the other five.
    while (grid.object.ChildCount() > Count(entries)) {
        ReleaseLastSlot();
    }
    while (grid.object.ChildCount() < Count(entries)) {
        if (!TakeSlot()) {
            break;
        }
    }
    OrderedMap<std::string, int> copies;
    // Short of slots only when the pool could give none, which it has logged.
    for (int i = 0; i < Min(Count(entries), grid.object.ChildCount()); ++i) {
        const auto& [definitionID, item, onTap] = entries[i];
        // The first card of a definition is named without a number and later ones count from 2:
        // "Slot_Archer", "Slot_Archer_2". The first name thus stays findable however many copies
        // there are.
        const int copy = ++copies[definitionID];
        Object& slot = grid.object.Child(i);
        slot.name = Format(copy == 1 ? "Slot_{0}" : "Slot_{0}_{1}", definitionID, copy);
        slot.Get<CollectionSlotUI>()->Setup(item, onTap);
    }
    // With no entries the list shows its empty text; if it has none, the whole list disappears,
    // heading included.
    empty.SetActive(entries.empty());
    SetActive(!entries.empty() || !empty.Text().empty());
}

// Returns false when the pool has nothing to give, which ends the loop in Populate.
bool CollectionList::TakeSlot() {
    Object* slot = ObjectPoolManager::Instance()->GetObject(poolKey, {});
    if (slot) {
        slot->SetParent(&grid.object, Keep::Local);
        slot->SetLocalScale(1);
    }
    return slot;
}

// Through the manager, since a slot cannot return itself while its tab is hidden.
void CollectionList::ReleaseLastSlot() {
    // The arrow is stopped first, so that its tween does not run on in the pool. The card must
    // also leave the grid here, since Populate repeats this until the child count has fallen.
    Object& slot = grid.object.Child(grid.object.ChildCount() - 1);
    slot.Get<CollectionSlotUI>()->UpdateUpgradeArrow(false);
    ObjectPoolManager::Instance()->ReturnObject(slot, poolKey);
    slot.SetParent(nullptr, Keep::Local);
}

// A separate collection of the cards, so callers do not walk the grid's children themselves.
Snapshot<CollectionSlotUI> CollectionList::Slots() const {
    Snapshot<CollectionSlotUI> slots;
    for (const Object& slot : grid.object.Children()) {
        slots.Add(*slot.Get<CollectionSlotUI>());
    }
    return slots;
}

void CreateSlotPools() {
    // The manager is made only if the scene has none yet; the pools are then created from the
    // templates of the same keys.
    if (!ObjectPoolManager::Instance()) {
        NewObject("Pools").Add<ObjectPoolManager>();
    }
    for (const auto& [key, defaultCapacity, maxSize] : SlotPools) {
        ObjectPoolManager::Instance()->CreatePool(key, Assets::Get<Template>(key), defaultCapacity, maxSize);
    }
}

void RegisterCollectionAssets(AssetTypes& types) {
    for (const SlotPool& pool : SlotPools) {
        types.AddTemplate(std::string(pool.key),
                          [](Object& root) { root.Add<CollectionSlotUI>().Sized(ListCell.x, ListCell.y); });
    }
}

} // namespace orsk
