/*
 * Offers an app update and asks for a rating through the device's store. BuildStorePrompts renews
 * the AppUpdateController, makes ShowStoreDialog the answer to the store's dialog event and adds
 * RateMyAppStep to the pop-up flow. The update check is sent during start-up and answered by
 * callback, while the rating waits for its turn among the pop-ups.
 */
#include "menu/startup/store_prompts.h"

#include "core/save/meta_save_manager.h"
#include "engine/text/strings.h"
#include "menu/home/home_screen.h"
#include "services/device/app_store.h"
#include "services/device/links.h"
#include "services/services.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

constexpr const char* SecondLevelId = "1";

/// Above the loading screen, and kept across scene loads: a forced update must also stop a new player, who is sent
/// straight on to the tutorial.
void ShowStoreDialog(const StoreDialog& question) {
    Canvas& canvas = AddWidget<Canvas>(AppUpdateController::Instance()->object, "StorePrompt", Order::Loading + 1);
    Dialog& dialog = AddDialog(canvas, "StoreDialog", question.title).WithoutClose();
    AddIcon(dialog.body, "Emblem", "logo", 200);
    AddParagraph(dialog.body, "Message", question.message, TextStyle::Strong);

    // An empty decline label marks a forced update. The dialog then has no Decline button and no
    // close button, and it stays up after Accept has opened the link, so the player cannot get
    // past it.
    const bool optional = !question.declineLabel.empty();
    if (optional) {
        AddButton(dialog.footer, "Decline", question.declineLabel, Tone::Neutral).Does([&canvas] {
            canvas.object.Destroy();
        });
    }
    // The link is copied into the handler, because question is a reference that may be gone by the
    // time the button is tapped.
    AddButton(dialog.footer, "Accept", question.acceptLabel, Tone::Confirm)
        .Does([&canvas, optional, link = question.link] {
            Services().Browser().Open(link);
            if (optional) {
                canvas.object.Destroy();
            }
        });
    dialog.Open();
}

bool HasWonSecondLevel() {
    const auto* stars = PlayerSave().levelStars.Find(SecondLevelId);
    if (!stars) {
        Log::Info("[RateMyAppStep] Level 2 (1) levelStars dictionary'sinde bulunamadı.");
        return false;
    }
    for (const auto& [difficulty, earned] : *stars) {
        Log::Info("[RateMyAppStep] Level 2 - Difficulty: {0}, Stars: {1}", difficulty, earned);
        // One star on any difficulty is enough: 0 on one and 2 on another counts as won. A level
        // without a record counts as not won.
        if (earned >= 1) {
            return true;
        }
    }
    return false;
}

} // namespace

Routine AppUpdateController::Innit() {
    RequestUpdateInfo();
    co_await NextFrame();
}

void AppUpdateController::RequestUpdateInfo() {
    // The exchange returns the old value, so the first call goes on and later ones on the same
    // controller stop here.
    if (std::exchange(asked, true)) {
        return;
    }
    Services().Store().CheckForUpdate().Then(*this, [this](UpdateStatus status) {
        // Any other status leaves the player undisturbed.
        if (status == UpdateStatus::Available || status == UpdateStatus::Downloaded) {
            PromptUserToUpdate();
        }
    });
}

void AppUpdateController::PromptUserToUpdate() const {
    Services().Store().ShowUpdatePrompt(
        {"Update available", "A new version of this app is available.", true, allowInstallIfDownloaded});
}

bool RateMyAppStep::CanRun() {
    if (PlayerSave().hasShownRateAppPrompt) {
        Log::Info("[RateMyAppStep] Rate My App daha önce gösterilmiş, tekrar gösterilmeyecek.");
        return false;
    }
    Log::Info("[RateMyAppStep] Level 2 kontrolü başlatılıyor. Level2Id: 1");
    const bool due = HasWonSecondLevel();
    Log::Info(due ? "[RateMyAppStep] Level 2 tamamlanmış! Rate My App gösterilecek."
                  : "[RateMyAppStep] Level 2 henüz tamamlanmamış veya koşullar sağlanmıyor.");
    return due;
}

Routine RateMyAppStep::RunStep() {
    Log::Info("[RateMyAppStep] Flag true yapılıyor ve save ediliyor...");
    // Marked and saved before the store is asked, so the player is not asked again even if the
    // request fails or the game is closed meanwhile. A store that takes no reviews uses up the one
    // prompt as well.
    PlayerSave().hasShownRateAppPrompt = true;
    SaveProgress();
    if (!Services().Store().IsReviewEnabled()) {
        Log::Info("[RateMyAppStep] The store takes no reviews.");
        co_return;
    }
    if (const Result<> requested = Services().Store().RequestReview(); !requested) {
        Log::Error("[RateMyAppStep] The review request failed: {0}", requested.Error());
    }
    co_await Seconds(1);
    Log::Info("[RateMyAppStep] Rate My App popup gösterildi ve flag true yapıldı. Step tamamlandı.");
}

void BuildStorePrompts(const HomeScreen& home) {
    // The older controller outlives its scene, and Ensure would hand it back with asked already
    // set, so no new check would be sent. It has to go first.
    if (AppUpdateController* older = AppUpdateController::Instance()) {
        older->object.Destroy();
    }
    Services().Store().OnDialog.Add(AppUpdateController::Ensure(), ShowStoreDialog);
    home.popupFlow->stepBehaviours.emplace_back(home.systems->Add<RateMyAppStep>());
}

} // namespace orsk
