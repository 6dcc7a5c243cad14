/*
 * Shows one key chest as an icon with a key button and an advert button, and logs each step.
 * AddDummyChest builds the row and fills the component's references. While enabled, the tile
 * listens to the wallet and rewrites its key count when the chest's kind of key changes. Clicks go
 * on to KeyChestManager, which does the opening, and the texts are refreshed afterwards.
 */
#include "devtools/menu_tools/dummy_chest.h"

#include "core/resources/resource_manager.h"
#include "devtools/bench/bench.h"
#include "engine/draw/sprite.h"
#include "menu/key_chests/key_chest_config.h"
#include "menu/key_chests/key_chest_manager.h"

namespace orsk::dev {
namespace {

void ReportListener(std::string_view kind, const Button& button) {
    Log::Info("[DummyChestUI] {0} button listener added", kind);
    Log::Info("[DummyChestUI] {0} button - Active: {1}, Interactable: {2}, Enabled: {3}", kind, button.IsActive(),
              button.IsInteractable(), button.IsEnabled());
}

} // namespace

void DummyChestUI::Enabled() {
    ResourceManager::Instance()->OnResourceChanged.Add(*this, &DummyChestUI::OnResourceChanged);
    Log::Info("[DummyChestUI] Subscribed to ResourceManager.OnResourceChanged");
    // Keys may have come or gone while it was hidden.
    RefreshButtonStates();
}

void DummyChestUI::Disabled() {
    // The wallet may already be gone when the scene is torn down, hence the null check that
    // Enabled does without.
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->OnResourceChanged.RemoveAll(*this);
    }
}

void DummyChestUI::Started() {
    Log::Info("[DummyChestUI] Starting");
    SetupChest();
    SetupButtons();
}

void DummyChestUI::SetupChest() const {
    Log::Info("[DummyChestUI] SetupChest() called");
    Log::Info("[DummyChestUI] Chest Config: {0} ({1})", chestConfig->chestID, chestConfig->displayName);
    chestIconImage->SetSprite(chestConfig->chestIcon);
    Log::Info("[DummyChestUI] Chest icon set: {0}", chestConfig->chestIcon->AssetName());
}

void DummyChestUI::SetupButtons() {
    Log::Info("[DummyChestUI] SetupButtons() called");
    // Clicks are hooked up in Started and not in Enabled, so hiding and showing the tile adds no
    // second handler.
    keyButton->OnClick.Add(*this, &DummyChestUI::OnKeyButtonClicked);
    ReportListener("Key", *keyButton);
    adButton->OnClick.Add(*this, &DummyChestUI::OnAdButtonClicked);
    ReportListener("Ad", *adButton);
}

void DummyChestUI::OnResourceChanged(const ResourceTypeSO& resource, int /*change*/) const {
    // Resources are compared by address, so the config must point to the same asset that the
    // wallet reports. The amount is read afresh in RefreshButtonStates, which is why the change is
    // not used.
    if (chestConfig->keyType == &resource) {
        RefreshButtonStates();
    }
}

// Writes the texts and logs the buttons' state, but never sets whether they can be pressed. With 1
// key held and a cost of 3, the key button reads "1 / 3".
void DummyChestUI::RefreshButtonStates() const {
    const int held = ResourceManager::Instance()->GetResourceAmount(chestConfig->keyType);
    Log::Info("[DummyChestUI] Key Button - Current: {0}, Required: {1}, HasEnough: {2}, Interactable: {3} (TEST MODE: "
              "always true)",
              held, chestConfig->keyCost, chestConfig->HasKeys(), keyButton->IsInteractable());
    keyButtonText->SetText("{0} / {1}", held, chestConfig->keyCost);

    Log::Info(
        "[DummyChestUI] Ad Button - AdReady: {0}, CanUnlockWithAd: {1}, Interactable: {2} (TEST MODE: always true)",
        KeyChestManager::Instance()->AdService->IsRewardedAdReady(), chestConfig->canUnlockWithAd,
        adButton->IsInteractable());
    adButtonText->SetText("WATCH AD");
}

void DummyChestUI::OnKeyButtonClicked() {
    Log::Info("[DummyChestUI] OnKeyButtonClicked() called");
    Log::Info("[DummyChestUI] Opening chest with key: {0}", chestConfig->chestID);
    // The number of keys is not checked here; the manager is asked even when the tile shows too
    // few.
    KeyChestManager::Instance()->OpenChestWithKey(*chestConfig);
    Log::Info("[DummyChestUI] Chest opening initiated, refreshing button states...");
    RefreshButtonStates();
}

void DummyChestUI::OnAdButtonClicked() {
    Log::Info("[DummyChestUI] OnAdButtonClicked() called");
    // This is the one refusal made by the tile itself. Whether an advert is ready is logged in
    // RefreshButtonStates but does not stop the click.
    if (!chestConfig->canUnlockWithAd) {
        Log::Warning("[DummyChestUI] Chest {0} cannot be unlocked with ad (canUnlockWithAd = false)",
                     chestConfig->chestID);
        return;
    }
    Log::Info("[DummyChestUI] Opening chest with ad: {0}", chestConfig->chestID);
    KeyChestManager::Instance()->OpenChestWithAd(*chestConfig);
    Log::Info("[DummyChestUI] Ad chest opening initiated, refreshing button states...");
    RefreshButtonStates();
}

DummyChestUI& AddDummyChest(Object& parent, const KeyChestConfigSO& config) {
    // Enabled and Started use the config, the icon and both buttons without null checks, so they
    // must not run before the references below are set. The guard lives until the function
    // returns.
    const Wiring wiring;
    Group& row = AddRow(parent, "Dummy" + config.chestID).Gap(Theme::Get().smallGap);
    auto& chest = row.object.Add<DummyChestUI>();
    chest.chestConfig = config;
    chest.chestIconImage = AddIcon(row, "Chest");
    // The config must have a keyType, since its icon is read here.
    ToneButton& key = AddToolButton(row, "Key").WithIcon(config.keyType->resourceIcon).Flex();
    ToneButton& advert = AddToolButton(row, "Advert").Flex();
    chest.keyButton = key;
    chest.keyButtonText = key.label;
    chest.adButton = advert;
    chest.adButtonText = advert.label;
    return chest;
}

} // namespace orsk::dev
