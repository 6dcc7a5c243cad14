/*
 * Shows a hero's trait slots, rolls new traits into them and offers a catalogue of all traits with
 * their chances. BuildTraitPanel makes both dialogs and hands back the TraitList, whose Show
 * assigns each slot its owner and index. A slot uses these when it is tapped, so it must be set up
 * before it can roll. The catalogue is independent of any hero and fills itself when first
 * toggled.
 */
#include "menu/heroes/trait_panel.h"

#include "core/definitions/definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/audio/audio.h"
#include "menu/collection/collection_screen.h"
#include "menu/home/resource_bar.h"
#include "progress/heroes/traits.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

/// One trait of the catalogue.
class TraitIndexEntryUI final : public Component {
public:
    void Setup(const TraitSO& trait) const {
        const Theme& theme = Theme::Get();
        AddItemTile(object, "Icon", trait.traitIcon).SetRarity(trait.minimumRarity).Sized(104).PassingTaps();
        Group& words = AddColumn(object, "Words").Flex().Gap(0);
        AddLabel(words, "Name", trait.traitName, TextStyle::Strong).AlignLeft().FillWidth();
        AddParagraph(words, "Description", trait.traitDescription, TextStyle::Muted).AlignLeft();
        AddChip(object, "Rarity", ToText(trait.minimumRarity)).SetFill(theme.Of(trait.minimumRarity));
        // The chance is a fraction shown as a whole percentage, so 0.25 reads "25%".
        AddLabel(object, "DropRate", Format("{0:0}%", trait.rollChance * 100), TextStyle::Strong)
            .AlignRight()
            .Width(96);
    }
};

TraitIndexUI& BuildTraitIndex(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "TraitIndex", "All Traits", 1400, 960);
    dialog.footer.SetActive(false);
    auto& index = dialog.object.Add<TraitIndexUI>();
    index.panelRoot = dialog;
    index.contentParent = AddScrollList(dialog.body, "List").content;
    return index;
}

} // namespace

TraitSlotUI::TraitSlotUI()
    : icon(AddIcon(object, "Icon", {}, 200)), nameText(AddLabel(object, "Name", {}, TextStyle::Strong).FillWidth()),
      descText(AddParagraph(object, "Description").Flex()) {
    const Theme& theme = Theme::Get();
    Sized(390, 560).Column(theme.smallGap).Padding(theme.margin);
    // The price comes from the catalogue's currency, which therefore has to be loaded before any
    // slot is created.
    AddPriceButton(object, "Roll", "Roll")
        .SetPrice(TraitCatalogue::Get().traitCurrency->resourceIcon, MetaTraitManager::RollCost)
        .Does(*this, &TraitSlotUI::RollForTrait);
}

void TraitSlotUI::Setup(std::string_view traitID, std::string ownerID, int index) {
    id = std::move(ownerID);
    slotIndex = index;
    // Slots are reused from hero to hero, and only a known trait sets a rarity. Without this reset
    // an empty slot would keep the frame colour of the trait it showed before.
    frameColor = Theme::Get().Of(Tone::Neutral);
    // The lookup comes first, so a failed one leaves two cases to tell apart: an empty ID is a
    // slot never rolled, while any other ID names a trait that is not found.
    if (const TraitSO* trait = MetaTraitManager::GetTraitByID(traitID)) {
        Show(*trait);
    } else if (traitID.empty()) {
        Show("slot_empty", "Empty Slot", "No trait equipped.");
    } else {
        Show("question", "Unknown", "Invalid trait");
    }
}

void TraitSlotUI::Show(Picture picture, std::string_view name, std::string_view description) {
    icon.SetSprite(picture.sprite);
    nameText.SetText(name);
    descText.SetText(description);
}

void TraitSlotUI::Show(const TraitSO& trait) {
    SetRarity(trait.minimumRarity);
    Show(trait.traitIcon, trait.traitName, trait.traitDescription);
}

void TraitSlotUI::RollForTrait() {
    const ResourceTypeSO* currency = TraitCatalogue::Get().traitCurrency;
    // Checked up front so that a lack of currency gets a warning to the player. A roll that fails
    // after this check is unexpected and goes to the log instead.
    if (!ResourceManager::Instance()->HasEnoughResource(currency, MetaTraitManager::RollCost)) {
        Warnings().ShowKaynakYetersizPanelCustom(Format("Not enough: {0}", currency->resourceName));
        return;
    }
    // The owner and slot index from the last Setup decide whose trait is replaced.
    const TraitSO* trait = MetaTraitManager::TryRollTraitForHero(id, slotIndex);
    if (!trait) {
        Log::Error("[TraitSlotUI] Roll failed for slot {0}. This should not happen.", slotIndex);
        return;
    }
    Show(*trait);
    CollectionUIController::Redraw();
    Audio::Play("Reward");
    PopIn(icon);
    // Runs after Show has applied the new trait's rarity, as frameColor is read at this moment.
    Sparkle(icon, 220, frameColor);
}

TraitList::TraitList() {
    Row(Theme::Get().gap);
    // All the slots a hero could ever have are made once. Names count from 1 and indexes from 0,
    // so "Trait1" is slot 0.
    for (int i = 1; i <= TraitSlotHelper::MostSlots; ++i) {
        AddWidget<TraitSlotUI>(object, Format("Trait{0}", i));
    }
}

void TraitList::Show(const IDefinition& definition, DefinitionType type) {
    std::vector<std::string> traitIDs;
    if (type == DefinitionType::Hero) {
        // Takes a copy, with a default record if the save has none for this hero, so the resize
        // below cannot alter the save.
        traitIDs = PlayerSave().heroes.ValueOr(definition.ID()).equippedTraitIDs;
    }
    // Pads the list with empty IDs, which the slots show as empty. A hero with one trait still
    // gives a valid entry for each index, and a definition of another type gives only empty ones.
    traitIDs.resize(TraitSlotHelper::MostSlots);
    for (int i = 0; i < TraitSlotHelper::MostSlots; ++i) {
        TraitSlotUI& slot = *object.Child(i).Get<TraitSlotUI>();
        // If the rarity allows two traits, slots 0 and 1 stay visible and the rest are hidden,
        // though they are set up all the same.
        slot.SetActive(i < TraitSlotHelper::GetMaxTraitCount(definition.definitionRarity()));
        slot.Setup(traitIDs[i], definition.ID(), i);
    }
}

void TraitIndexUI::TogglePanel() {
    panelRoot->SetActive(!panelRoot->IsActiveSelf());
    // The exchange returns the old flag and sets it in one step, so the rows are built on the
    // first toggle and merely shown or hidden after that.
    if (!std::exchange(isBuilt, true)) {
        BuildIndex();
    }
}

void TraitIndexUI::BuildIndex() {
    const Theme& theme = Theme::Get();
    // Clearing first lets a direct call rebuild the list without doubling its rows.
    contentParent->object.DestroyChildren();
    for (const TraitSO* trait : MetaTraitManager::GetAllTraits()) {
        Box& row = AddPlate(*contentParent, trait->traitID).Row(theme.gap).Padding({theme.gap, theme.smallGap});
        row.object.Add<TraitIndexEntryUI>().Setup(*trait);
    }
}

TraitList& BuildTraitPanel(Object& canvas) {
    // The collection controller must already exist, because the dialog is closed through it and
    // registered as its trait tab.
    CollectionUIController& collection = *CollectionUIController::Instance();
    Dialog& dialog = AddDialog(canvas, "TraitPanel", "Traits", 1360);
    dialog.ClosedBy(collection, &CollectionUIController::CloseTraitTab);
    collection.traitTab = dialog;
    AddLabel(dialog.body, "How", "A roll replaces the slot's trait. Rarer heroes can roll rarer traits.",
             TextStyle::Muted);
    auto& list = AddWidget<TraitList>(dialog.body, "Slots");
    AddWalletCounter(dialog.footer, TraitCatalogue::Get().traitCurrency->resourceID);
    AddSpacer(dialog.footer);
    AddButton(dialog.footer, "AllTraits", "All Traits", Tone::Premium)
        .Does(BuildTraitIndex(canvas), &TraitIndexUI::TogglePanel);
    return list;
}

} // namespace orsk
