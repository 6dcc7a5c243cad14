#include "menu/collection/collection_slot.h"

#include "core/definitions/definition_database.h"
#include "core/save/meta_save_manager.h"
#include "core/stats/status_effect_icon_library.h"
#include "menu/upgrades/upgrade_screen.h"
#include "widgets/kit.h"
#include "widgets/motion/sway.h"

namespace orsk {
namespace {

constexpr Vec2 ListCell{200, 244};
constexpr float BandHeight = 38;

Label& AddName(Object& slot) {
    Label& name = AddLabel(slot, "Name", {}, TextStyle::Small).At(Anchor::Top, {0, -16}).FillWidth().Height(34);
    name.SetMargin({16, 0});
    return name;
}

Box& AddLevelBand(Object& slot) {
    const BoxPaint paint{.top = Theme::Get().outline.WithAlpha(0.72f), .radius = 14};
    Box& band = AddBox(slot, "Band", paint).At(Anchor::Bottom, {0, 18}).Height(BandHeight).Blocking(false);
    return band.Padding({16, 0}).AtLeast(64);
}

} // namespace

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

SlotItem SlotItem::Of(const GameEntityInstanceData& instance, const InstancedDefinition& definition) {
    SlotItem item = Locked(definition);
    item.id = instance.InstanceID;
    item.isUnlocked = instance.IsUnlocked;
    item.level = instance.Level;
    item.rarity = instance.Rarity;
    return item;
}

SlotItem SlotItem::Of(const HeroInnitSO& hero) {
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
    : iconImage(AddImage(object, "Icon").Cover({16, 46, 16, 44})), nameText(AddName(object)),
      levelBand(AddLevelBand(object)), levelText(AddLabel(levelBand, "Level", {}, TextStyle::Small)),
      lockOverlay(AddIcon(object, "Lock", Theme::Get().lockIcon, 72).CenteredAt(Anchor::Center)),
      statusEffectIcon(AddIcon(object, "Status", {}, 54).At(Anchor::BottomLeft, {16, BandHeight + 22})),
      upgradeArrow(AddIcon(object, "UpgradeArrow", "upgrade", 64).CenteredAt(Anchor::BottomRight, {-22, 40})) {
    upgradeArrow.SetActive(false);
    Does([this] { OnClicked(id, type); });
}

CollectionSlotUI& CollectionSlotUI::WithoutName() {
    nameText.SetActive(false);
    iconImage.SetMargin({18, 16, 18, 40});
    return *this;
}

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
    if (nameBelow) {
        levelText.SetText(item.name);
    }
    statusEffectIcon.SetSprite(StatusEffectIconLibrary::Get().GetIcon(item.statusEffect));
    statusEffectIcon.SetActive(item.statusEffect != StatusEffectType::None);
    RefreshUpgradeArrow();

    OnClicked.Clear();
    if (onTap) {
        OnClicked.Add(*this, std::move(onTap));
    }
    OnPainted();
}

void CollectionSlotUI::SetupEmpty(DefinitionType kind, Action onTap) {
    Setup({.type = kind}, std::move(onTap));
    isUnlocked = false;
    frameColor = Theme::Get().Of(Tone::Neutral).Shaded(0.7f);
    iconImage.SetSprite("slot_empty");
    levelBand.SetActive(false);
    OnPainted();
}

void CollectionSlotUI::SetUseSimpleLevelFormat(bool useSimple) {
    useSimpleLevelFormat = useSimple;
    ShowLevel();
}

void CollectionSlotUI::ShowLevel() {
    levelText.SetText(useSimpleLevelFormat ? "{0}" : "LVL {0}", isUnlocked ? level : 0);
}

void CollectionSlotUI::RefreshUpgradeArrow() {
    UpdateUpgradeArrow(isUnlocked && MetaUpgradeUIManager::CanAffordUpgradeByInstanceID(id, type, level));
}

void CollectionSlotUI::UpdateUpgradeArrow(bool active) {
    upgradeArrow.SetActive(active);
    if (!active) {
        upgradeArrowTween.Kill();
        upgradeArrow.object.SetLocalScale(1);
    } else if (!upgradeArrowTween.IsPlaying()) {
        upgradeArrowTween = Swaying(Tween::Scale(upgradeArrow, 1.15f, 0.5f));
    }
}

CollectionList::CollectionList(std::string_view title, std::string_view emptyText)
    : heading(AddLabel(object, "Heading", title, TextStyle::Heading).FontSize(36).AlignLeft().FillWidth()),
      grid(AddGrid(object, "Slots", ListCell).Gap(16).Align(Anchor::TopLeft)),
      empty(AddParagraph(object, "Empty", emptyText, TextStyle::Muted).Height(110)) {
    Column(Theme::Get().smallGap).FillWidth();
}

void CollectionList::Clear() {
    for (CollectionSlotUI& slot : Slots()) {
        slot.UpdateUpgradeArrow(false);
        slot.SetActive(false);
    }
    shown = 0;
    copies.Clear();
    empty.SetActive(true);
    SetActive(!empty.Text().empty());
}

void CollectionList::Add(std::string_view definitionID, const SlotItem& item, CollectionSlotUI::Action onTap) {
    if (shown == grid.object.ChildCount()) {
        AddCollectionSlot(grid, "Slot").Sized(ListCell.x, ListCell.y);
    }
    Object& slot = grid.object.Child(shown++);
    const int copy = ++copies[std::string(definitionID)];
    slot.name = Format(copy == 1 ? "Slot_{0}" : "Slot_{0}_{1}", definitionID, copy);
    slot.SetActive(true);
    slot.Get<CollectionSlotUI>()->Setup(item, std::move(onTap));
    empty.SetActive(false);
    SetActive(true);
}

Snapshot<CollectionSlotUI> CollectionList::Slots() const {
    Snapshot<CollectionSlotUI> slots;
    for (int i = 0; i < shown; ++i) {
        slots.Add(*grid.object.Child(i).Get<CollectionSlotUI>());
    }
    return slots;
}

} // namespace orsk
