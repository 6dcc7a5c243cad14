/*
 * Lays out a dialog for rolling a trait and stores its widgets in the `TraitRollPanelUI`
 * singleton. The hero icon, the empty slot and the amounts are set once, during building, and
 * nothing here updates them afterwards.
 */
#include "devtools/older_collection/trait_roll_panel.h"

#include "core/resources/resource_manager.h"
#include "progress/heroes/traits.h"
#include "widgets/kit.h"

namespace orsk::dev {

Dialog& BuildTraitRollPanel(Object& canvas) {
    TraitRollPanelUI& panel = TraitRollPanelUI::Ensure();
    const ResourceTypeSO& currency = *TraitCatalogue::Get().traitCurrency;
    Dialog& dialog = AddDialog(canvas, "TraitRollPanel", "Roll a Trait", 900);
    panel.panelRoot = dialog;
    panel.traitCurrency = currency;

    Group& result = AddRow(dialog.body, "Result");
    panel.selectedUnitIcon = AddIcon(result, "Hero", "portrait_bjorn", 200);
    panel.selectedUnitIcon->object.Add<ShardOpener>();
    panel.resultTraitIcon = AddIcon(result, "Trait", "slot_empty", 200);
    panel.resultTraitName = AddLabel(dialog.body, "TraitName", "Empty Slot", TextStyle::Strong);

    // The amount is read once, so the text keeps the number held when the dialog was built.
    const int held = ResourceManager::Instance()->GetResourceAmount(&currency);
    panel.resourceIcon = AddIcon(dialog.footer, "Currency", currency.resourceIcon);
    panel.playerResourceText = AddLabel(dialog.footer, "Held", Format("{0} /", held), TextStyle::Strong);
    panel.resourceAmountText = AddLabel(dialog.footer, "Price", ToText(MetaTraitManager::RollCost), TextStyle::Strong);
    panel.rollButton = AddButton(dialog.footer, "Roll", "Roll");
    // The button has no handler and is disabled, so the dialog can be looked at but not used.
    panel.rollButton->SetInteractable(false);
    return dialog;
}

} // namespace orsk::dev
