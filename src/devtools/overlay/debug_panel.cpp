/*
 * Builds the developer overlay in code on a canvas of the running scene, and opens, fills and
 * closes it. The manager polls its key and keeps a reference to the frame, so one toggle builds
 * the frame and the next destroys it. Inside the frame, selecting a tab destroys the old panel and
 * has the entry's build function fill a new column, so a tab's widgets start afresh on each visit.
 */
#include "devtools/overlay/debug_panel.h"

#include "devtools/bench/log_mirror.h"
#include "devtools/overlay/command_tab.h"
#include "devtools/overlay/debug_tabs.h"
#include "devtools/overlay/level_unlocks.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

constexpr int OverlayOrder = 5000;

/// Those below the heads-up display hold health bars and floating texts, and take no taps.
Canvas& FirstScreenCanvas() {
    for (Canvas& canvas : FindAll<Canvas>()) {
        if (!canvas.Get<PinnedCanvas>() && canvas.SortOrder() >= Order::Hud) {
            return canvas;
        }
    }
    return NewCanvas("RuntimeCanvas_Debug", OverlayOrder);
}

Object& BuildOverlay(Canvas& canvas) {
    // Created() uses the references and tab entries assigned below, so they must be in place
    // before it runs; this scope spans them all.
    const Wiring wiring;
    Box& frame = AddPanel(canvas, "DebugPanel").At(Anchor::Center).Sized(1500, 940);
    // Its canvas may lie under pages and dialogs.
    frame.SetSortOrder(OverlayOrder);

    auto& ui = frame.object.Add<DebugPanelUI>();
    ui.tabButtonRoot = AddTabs(frame);
    ui.contentRoot = AddGroup(frame, "Content").Fill();
    ui.logText = AddLogLine(frame);
    ui.closeButton = AddCloseButton(frame, "CloseDebugPanel");
    ui.tabEntries = {{"Commands", BuildCommandTab}, {"Wallet", BuildResourceTab},   {"Levels", BuildLevelTab},
                     {"Elements", BuildElementTab}, {"Daily", BuildDailyRewardTab}, {"Offers", BuildOfferTab}};
    return frame;
}

} // namespace

void DebugPanelUI::Created() {
    Log::OnMessage().Add(*this, &DebugPanelUI::HandleLog);
    for (const DebugTabEntry& entry : tabEntries) {
        tabButtonRoot->AddTab("Debug" + entry.tabName, entry.tabName).AtLeast(210);
    }
    // The tabs were added in the order of `tabEntries`, so a tab's index is also the index of its
    // entry.
    tabButtonRoot->OnSelected.Add(*this, [this](int index) { SwitchToTab(tabEntries[index]); });
    if (!tabEntries.empty()) {
        SwitchToTab(tabEntries.front());
    }
    closeButton->Does(*this, &DebugPanelUI::OnCloseClicked);
}

void DebugPanelUI::SwitchToTab(const DebugTabEntry& entry) {
    if (currentTabPanel) {
        currentTabPanel->Destroy();
    }
    {
        const Wiring wiring;
        currentTabPanel = AddColumn(*contentRoot, entry.tabName + "Tab").Cover().object;
        entry.buildPanel(*currentTabPanel);
    }
    // The build function has assigned the widgets by now, which SetupPanel() needs. A null result
    // is normal: DailyRewardDebugUI is no IDebugPanel and connects its buttons in Started().
    if (auto* panel = currentTabPanel->Get<IDebugPanel>()) {
        panel->SetupPanel();
    }
}

void DebugPanelUI::OnCloseClicked() {
    // Closing through the manager also clears its `currentPanel`, so the next toggle opens the
    // overlay again.
    if (DebugPanelManager* manager = DebugPanelManager::Instance()) {
        manager->TogglePanel();
    } else {
        object.Destroy();
    }
}

void DebugPanelUI::HandleLog(LogLevel level, const std::string& condition) { logText->Show(level, condition); }

void DebugPanelManager::Update() {
    if (Input::DevKeyDown(toggleKey)) {
        TogglePanel();
    }
}

void DebugPanelManager::TogglePanel() {
    if (currentPanel) {
        std::exchange(currentPanel, nullptr)->Destroy();
        Log::Info("[DebugPanelManager] Debug panel kapatıldı.");
    } else {
        currentPanel = BuildOverlay(FirstScreenCanvas());
        Log::Info("[DebugPanelManager] Debug panel açıldı.");
    }
}

} // namespace orsk::dev
