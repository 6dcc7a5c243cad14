/*
 * Fills the overlay's tabs for the daily reward, the unlockable elements, the wallet and the
 * offers, and carries out their buttons. A build function adds the tab's component to the panel
 * and assigns its widgets; only then does SetupPanel() or Started() connect the buttons. The
 * handlers work directly on the live save or on the manager of the running scene, and report in a
 * label, in the log or in both. Managers may be absent from a scene, so the handlers look for them
 * before use.
 */
#include "devtools/overlay/debug_tabs.h"

#include "core/definitions/definition_database.h"
#include "core/definitions/hero_definition.h"
#include "core/definitions/spell_definition.h"
#include "core/definitions/tower_definition.h"
#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "devtools/bench/log_mirror.h"
#include "engine/text/strings.h"
#include "menu/collection/collection_screen.h"
#include "menu/daily/daily_reward.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

/// The first day is the last digit.
std::string MaskDigits(unsigned mask) {
    std::string digits;
    for (; mask != 0 || Count(digits) < BetterDailyReward::CYCLE_LENGTH; mask >>= 1) {
        digits.insert(digits.begin(), (mask & 1) != 0 ? '1' : '0');
    }
    return digits;
}

/// Calls `visit` with the heading, the definitions and the saved rows of the heroes, the towers and the spells.
template <class Visit> void ForEachKind(Visit visit) {
    const MetaSaveManager& saves = MetaSaveManager::EnsureLoaded();
    visit("HERO", saves.heroDatabase->All(), PlayerSave().heroes);
    visit("TOWER", saves.towerDatabase->All(), PlayerSave().towers);
    visit("SPELL", saves.abilityDatabase->AllAbilities, PlayerSave().spells);
}

} // namespace

// ---- The daily reward

void DailyRewardDebugUI::Started() {
    // An assigned reference wins over the instance of the scene. If both are missing, the buttons
    // do nothing and the label keeps the text that BuildDailyRewardTab() gave it.
    if (!dailyReward) {
        dailyReward = BetterDailyReward::Instance();
    }
    addDayButton->Does(*this, &DailyRewardDebugUI::OnAddDay);
    claimButton->Does(*this, &DailyRewardDebugUI::OnClaim);
    resetButton->Does(*this, &DailyRewardDebugUI::OnReset);
    printButton->Does(*this, &DailyRewardDebugUI::OnPrint);
    Refresh();
}

// Runs one member function of the daily reward and then rewrites the label, so the text shows the
// state after the operation. Without a reward or a loaded save it does neither.
template <class Operation> void DailyRewardDebugUI::Perform(Operation operation) {
    if (dailyReward && FindPlayerSave()) {
        ((*dailyReward).*operation)();
        Refresh();
    }
}

void DailyRewardDebugUI::OnAddDay() { Perform(&BetterDailyReward::DebugAdd1Day); }
void DailyRewardDebugUI::OnClaim() { Perform(&BetterDailyReward::ClaimReward); }
void DailyRewardDebugUI::OnReset() { Perform(&BetterDailyReward::DebugFullReset); }
void DailyRewardDebugUI::OnPrint() { Perform(&BetterDailyReward::DebugClaimMask); }

void DailyRewardDebugUI::Refresh() {
    if (const PlayerSaveData* save = FindPlayerSave(); save && dailyReward) {
        // Both day indices count from 0, so 1 is added for reading: index 0 shows as day 1. The
        // cycle index is shown as it is stored.
        infoText->SetText("Active Day: {0}\nNext Unclaimed: {1}\nMask: {2}\nCycle: {3}",
                          dailyReward->GetActiveDayIndex() + 1, dailyReward->GetNextUnclaimedDay() + 1,
                          MaskDigits(save->dailyRewardClaimMask), save->dailyRewardCycleIndex);
    }
}

void BuildDailyRewardTab(Object& panel) {
    // The component goes on the panel itself and finds its widgets through the fields assigned
    // here, so a button added to the row also needs a field and a line in Started().
    auto& tab = panel.Add<DailyRewardDebugUI>();
    tab.infoText = AddParagraph(panel, "DailyInfo", "The daily reward is in the main menu.");
    Group& row = AddRow(panel);
    tab.addDayButton = AddButton(row, "AddDay", "Add a day");
    tab.claimButton = AddButton(row, "ClaimDay", "Claim", Tone::Confirm);
    tab.resetButton = AddButton(row, "ResetDays", "Reset", Tone::Danger);
    tab.printButton = AddButton(row, "PrintMask", "Print", Tone::Neutral);
}

// ---- Heroes, towers and spells

void GameElementDebugPanel::SetupPanel() {
    unlockButton->Does(*this, &GameElementDebugPanel::OnUnlockByID);
    listAllIDsButton->Does(*this, &GameElementDebugPanel::OnListAllIDs);
    feedbackText->SetText("Enter an element ID and press Unlock.");
}

void GameElementDebugPanel::OnUnlockByID() {
    // Trimmed, so spaces around a pasted ID do no harm, and an entry of spaces alone counts as
    // empty.
    const std::string id(Trim(idInputField->Text()));
    if (id.empty()) {
        feedbackText->SetText("<color=red>Please enter an ID.</color>");
        return;
    }

    bool found = false;
    ForEachKind([&](const char* /*heading*/, const auto& definitions, auto& rows) {
        for (const auto& definition : definitions) {
            // Needs both a definition with this ID and a saved row for it. A definition without a
            // row leaves `found` false, and the user is told that the ID was not found. The search
            // does not stop at a match, so an ID shared by a hero and a tower would unlock both.
            if (IUnlockable* row = definition->ID() == id ? rows.Find(id) : nullptr) {
                row->isUnlocked = found = true;
            }
        }
    });
    if (!found) {
        feedbackText->SetText("<color=yellow>ID not found:</color> {0}", Literally(id));
        Log::Warning("[Admin] No element found with ID '{0}'.", id);
        return;
    }

    // Reached only after a match. The flags are already set in the live save; this stores them,
    // and the redraw lets the collection show them.
    SaveProgress();
    CollectionUIController::Redraw();
    feedbackText->SetText("<color=green>{0}</color> unlocked successfully.", Literally(id));
    Log::Info("[Admin] Unlocked ID: {0}", id);
}

void GameElementDebugPanel::OnListAllIDs() {
    ForEachKind([](const char* heading, const auto& definitions, const auto& rows) {
        Log::Info("===== {0} IDs =====", heading);
        for (const auto& definition : definitions) {
            // An element without a saved row is listed as locked, the same as one whose flag is
            // off.
            const IUnlockable* row = rows.Find(definition->ID());
            Log::Info("{0} → {1}", definition->ID(), row && row->isUnlocked ? "Unlocked" : "Locked");
        }
    });
    feedbackText->SetText("All IDs printed to console.");
}

void BuildElementTab(Object& panel) {
    // SwitchToTab() looks for IDebugPanel on the panel object itself, so the component must be
    // added there and not to a child.
    auto& tab = panel.Add<GameElementDebugPanel>();
    tab.idInputField = AddTextField(panel, "ElementID", "Hero, tower or spell ID").Width(800);
    Group& row = AddRow(panel);
    tab.unlockButton = AddButton(row, "UnlockElement", "Unlock", Tone::Confirm);
    tab.listAllIDsButton = AddButton(row, "ListElements", "List all IDs", Tone::Neutral);
    tab.feedbackText = AddParagraph(panel, "Feedback");
}

// ---- The wallet

void ResourceDebugPanel::SetupPanel() {
    addButton->Does(*this, &ResourceDebugPanel::OnAddResource);
    listAllButton->Does(*this, &ResourceDebugPanel::OnListAllResources);
    feedbackText->SetText("Enter a resource ID and amount.");
}

void ResourceDebugPanel::OnAddResource() {
    const std::string id(Trim(resourceIdInput->Text()));
    // Text that is not a number becomes 0, so "abc", an empty field, "0" and "-5" all end in the
    // message about a positive amount.
    const int amount = ParseInt(amountInput->Text()).value_or(0);
    ResourceManager* wallet = ResourceManager::Instance();

    // The first failed check decides the message: an empty ID is reported even if the amount is
    // wrong too. The wallet is tested before GetByID() is called on it, and `resource` is known to
    // be non-null inside its branch.
    if (id.empty()) {
        feedbackText->SetText("<color=red>Please enter a Resource ID.</color>");
    } else if (amount <= 0) {
        feedbackText->SetText("<color=red>Please enter a valid positive amount.</color>");
    } else if (!wallet) {
        feedbackText->SetText("<color=red>ResourceManager or its database is missing!</color>");
    } else if (const ResourceTypeSO* resource = wallet->GetByID(id)) {
        wallet->Earn(resource, amount);
        feedbackText->SetText("<color=green>+{0} {1}</color> added successfully.", amount, resource->resourceName);
        Log::Info("[Admin] Added {0}x {1} ({2})", amount, resource->resourceName, resource->resourceID);
    } else {
        feedbackText->SetText("<color=yellow>Resource ID not found:</color> {0}", Literally(id));
        Log::Warning("[Admin] No resource found with ID '{0}'", id);
    }
}

void ResourceDebugPanel::OnListAllResources() {
    const ResourceManager* wallet = ResourceManager::Instance();
    if (!wallet) {
        feedbackText->SetText("<color=red>ResourceManager not found!</color>");
        return;
    }
    Log::Info("==== [Admin] Current Resources ====");
    // Lists the entries that the wallet's dictionary holds, in the order in which it yields them.
    for (const auto& [resource, held] : wallet->ResourceDictionary()) {
        Log::Info("• {0} ({1}) → {2}", resource->resourceName, resource->resourceID, held);
    }
    Log::Info("===============================");
    feedbackText->SetText("All resources printed to console.");
}

void BuildResourceTab(Object& panel) {
    auto& tab = panel.Add<ResourceDebugPanel>();
    // The two inputs share one row and the buttons another, with the feedback added last, below
    // them.
    Group& inputs = AddRow(panel, "Inputs");
    tab.resourceIdInput = AddTextField(inputs, "ResourceID", "Resource ID").Width(560);
    tab.amountInput = AddTextField(inputs, "ResourceAmount", "Amount").Width(340);
    Group& row = AddRow(panel);
    tab.addButton = AddButton(row, "AddResource", "Add", Tone::Confirm);
    tab.listAllButton = AddButton(row, "ListResources", "List all", Tone::Neutral);
    tab.feedbackText = AddParagraph(panel, "Feedback");
}

// ---- Offers

void OfferDebugPanel::SetupPanel() {
    Log::Write(LogLevel::Exception, "OfferDebugPanel.SetupPanel is not implemented.");
}

void BuildOfferTab(Object& panel) {
    panel.Add<OfferDebugPanel>();
    AddGroup(panel, "Entry").object.Add<OfferDebugEntryUI>();
}

} // namespace orsk::dev
