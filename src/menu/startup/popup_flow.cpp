/*
 * Runs the menu's pop-up steps one at a time, so that no two are open together. StartFlow launches
 * a single routine, which waits for the loading screen to go and for the home screen to be up,
 * then awaits the steps that are due in the order they ask for.
 */
#include "menu/startup/popup_flow.h"

#include "core/save/meta_save_manager.h"
#include "core/save/player_save_data.h"
#include "engine/text/log.h"
#include "menu/home/main_menu_state.h"
#include "menu/startup/loading_screen.h"
#include "widgets/rewards/reward_popup.h"

#include <algorithm>

namespace orsk {

void MetaPopupFlowController::StartFlow() {
    if (!flow && PlayerSave().tutorialMetaCompleted) {
        Run(flow, Flow());
    }
}

Routine MetaPopupFlowController::Flow() {
    co_await Until([] { return !LoadingScreenController::Instance()->IsLoading(); });
    co_await Seconds(1);
    co_await Until([] { return MainMenuStateController::Instance()->IsHome(); });

    // Sorts a copy, so stepBehaviours keeps the order in which the steps were added. The sort is
    // stable: two steps with the same Order run in that order.
    std::vector<Ref<IMetaFlowStep>> steps = stepBehaviours;
    std::ranges::stable_sort(steps, {}, [](const Ref<IMetaFlowStep>& step) { return step->Order(); });
    Log::Info("[MetaPopupFlowController] Toplam {0} step bulundu. Step'ler çalıştırılıyor...", steps.size());
    for (const Ref<IMetaFlowStep>& step : steps) {
        const bool due = step->CanRun();
        Log::Info("[MetaPopupFlowController] Step: {0}, Order: {1}, CanRun: {2}", step->Name(), step->Order(), due);
        if (!due) {
            Log::Info("[MetaPopupFlowController] {0} çalıştırılmıyor (CanRun = false)", step->Name());
            continue;
        }
        Log::Info("[MetaPopupFlowController] {0} çalıştırılıyor...", step->Name());
        // The loop stands still until the step's routine ends, so a step that never ends would
        // block those after it.
        co_await step->RunStep();
        // What it granted is still on show, and would hide the next step.
        co_await Until(
            [] { return !RewardPopupController::Instance() || !RewardPopupController::Instance()->IsOpen(); });
        Log::Info("[MetaPopupFlowController] {0} tamamlandı.", step->Name());
    }
}

} // namespace orsk
