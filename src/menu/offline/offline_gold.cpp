/*
 * Gold builds up at a fixed rate in a store capped at some hours of production, until the player
 * collects it. The store and the time it was last counted are in the player save, and `Credit`
 * moves both together so that a stretch of time is paid once. `Innit` and a return from pause
 * credit the whole time away, while a one-second tick credits the short gap since the last count.
 * Ticks only change the loaded save; pausing, quitting, catching up and collecting write it out.
 * `BuildOfflineGold` must run before `Innit`, which needs the settings and labels it sets.
 */
#include "menu/offline/offline_gold.h"

#include "core/resources/resource_manager.h"
#include "core/save/meta_save_manager.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/data/archive.h"
#include "engine/data/content.h"
#include "engine/time/clock.h"
#include "menu/home/home_screen.h"
#include "progress/modes/unlock_requirements.h"
#include "widgets/kit.h"
#include "widgets/rewards/present.h"
#include "widgets/rewards/reward_tiles.h"
#include "widgets/warnings/warnings.h"

namespace orsk {
namespace {

/// A tick that comes later than this has seen the clock jump, and counts as an ordinary one.
constexpr double LongestTickSeconds = 5;

// A clock that was set back would give a negative time. That counts as 0, so the store does not
// shrink.
double SecondsUncounted() { return Max((Clock::UtcNow() - PlayerSave().offlineLastUpdateTime).TotalSeconds(), 0); }

} // namespace

void OfflineGoldSettings::Fields(Archive& a) {
    a.Require("gold", gold)("goldPerSecond", goldPerSecond)("maxGoldAccumulationHours", maxGoldAccumulationHours);
}

// `UpdateUI` divides by both: by the rate directly, and by the hours through `MaxAwardSeconds`.
void OfflineGoldSettings::Check(Problems& problems) const {
    problems.Require(goldPerSecond > 0 && maxGoldAccumulationHours > 0, "the rate and the hours must be above 0");
}

// Chests and the converter, which do not save, also rely on these saves.
void OfflineProgressGenerator::Created() {
    App().OnPause.Add(*this, &OfflineProgressGenerator::OnPause);
    App().OnQuit.Add(*this, [] { SaveProgress(); });
}

void OfflineProgressGenerator::OnPause(bool paused) {
    if (paused) {
        SaveProgress();
    } else if (ticking) {
        // A tick would take a gap of over 5 seconds for 1 second, so the time away is credited
        // here in full. Until `Innit` has started the tick, this is left to `Innit`.
        CatchUp();
    }
}

void OfflineProgressGenerator::Innit() {
    CatchUp();
    // Stopped first, so that a second `Innit` does not leave two ticks running.
    ticking.Stop();
    ticking = Every(1, [this] { UpdateProgress(); });
}

void OfflineProgressGenerator::CatchUp() {
    // A save that was never counted earns 0 seconds, but `Credit` still stamps the time, so
    // counting starts from now.
    Credit(PlayerSave().offlineLastUpdateTime.IsNever() ? 0 : SecondsUncounted());
    SaveProgress();
    UpdateUI();
}

void OfflineProgressGenerator::UpdateProgress() {
    float& store = PlayerSave().offlineCollectedGoldCount;
    if (store >= settings->Cap() - 0.0001f) {
        store = settings->Cap();
    } else {
        const double gap = SecondsUncounted();
        Credit(gap > LongestTickSeconds ? 1 : gap);
    }
    UpdateUI();
}

// With the default 0.5 gold a second and 8 hours the cap is 14400. One hour away adds 1800; ten
// hours would add 18000, but the store stops at the cap.
void OfflineProgressGenerator::Credit(double seconds) const {
    PlayerSaveData& save = PlayerSave();
    const float produced = GetGoldPerSecond() * static_cast<float>(seconds);
    save.offlineCollectedGoldCount = Min(save.offlineCollectedGoldCount + produced, settings->Cap());
    save.offlineLastUpdateTime = Clock::UtcNow();
}

void OfflineProgressGenerator::CollectGold() {
    PlayerSaveData& save = PlayerSave();
    if (save.offlineCollectedGoldCount <= 0) {
        return;
    }
    // Emptied before the payout, so another press finds 0 and returns. Whole gold is paid: a store
    // of 12.7 pays 12 and starts again from 0.
    const float store = std::exchange(save.offlineCollectedGoldCount, 0);
    // While the store is full the tick leaves this stamp alone, so it can be hours old by now.
    // Without a new one, a catch-up before the next tick would credit those hours to the emptied
    // store.
    save.offlineLastUpdateTime = Clock::UtcNow();
    ResourceManager::Instance()->Earn(settings->gold, TruncateToInt(store), "offlineGenerator");
    Log::Info("Toplanan Altın: {0:F1}", store);
    SaveProgress();
    UpdateUI();

    Audio::Play("Coin");
    ScatterTwinkles(*goldRewardItemUI->tile, Theme::Get().tileSize * 2.5f, Theme::Get().trim);
    Bump(*goldRewardItemUI->tile);
}

void OfflineProgressGenerator::OpenOfflineProgressTab() {
    if (!UnlockRequirements::IsUnlockedOfflineGen()) {
        Warnings().ShowLockedPanel(
            {WarningId::LockedOfflineGeneratorLevel, UnlockRequirements::OfflineGeneratorLevel()});
        return;
    }
    offlineTab->SetActive(true);
    UpdateUI();
}

void OfflineProgressGenerator::CloseOfflineProgressTab() { offlineTab->SetActive(false); }

void OfflineProgressGenerator::UpdateUI() {
    const float store = PlayerSave().offlineCollectedGoldCount;
    // The time shown is worked out from the gold, not from the clock. At 0.5 a second, 3600 gold
    // reads 02:00:00 and fills 7200 / 28800, a quarter of the bar. The hours are total hours, so a
    // store of a day or more does not wrap round to 00.
    const float seconds = store / GetGoldPerSecond();
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    goldPerHourText->SetText("{0:F0} / h", GetGoldPerSecond() * 3600);
    timeAccumulatedText->SetText("{0:D2}:{1:D2}:{2:D2}", TruncateToInt(span.TotalHours()), span.Minutes(),
                                 span.Seconds());
    progressFillImage->SetValue(seconds / settings->MaxAwardSeconds());
    goldRewardItemUI->Setup(settings->gold->resourceIcon, TruncateToInt(store), false, settings->gold);
}

void BuildOfflineGold(const HomeScreen& home) {
    const Theme& theme = Theme::Get();
    // The generator sits on this root and the dialog below it, so closing the tab hides the dialog
    // and leaves the generator's own object active.
    Object& root = AddGroup(*home.dialogs, "OfflineGenerator").Cover();
    auto& generator = root.Add<OfflineProgressGenerator>();
    generator.settings = Assets::Get<OfflineGoldSettings>("OfflineGold");
    Dialog& dialog = AddDialog(root, "OfflineGold", "Offline Gold", 1100);
    dialog.ClosedBy(generator, &OfflineProgressGenerator::CloseOfflineProgressTab);
    generator.offlineTab = dialog;

    Group& top = AddRow(dialog.body, "Trade").FillWidth().Gap(theme.largeGap);
    Group& picture = AddGroup(top, "Picture").Sized(300);
    AddTurningRays(picture, 460, theme.trim);
    AddIcon(picture, "Hoard", "gold_chest", 260);
    Group& words = AddColumn(top, "Words").Flex();
    AddParagraph(words, "Story",
                 Format("Your traders work while you are away. The store holds {0} hours of their gold.",
                        generator.settings->maxGoldAccumulationHours));
    generator.goldPerHourText = AddCounter(words, "Rate", "gold").AtLeast(320).label;

    Box& store = AddInset(dialog.body, "Store").Row(theme.largeGap).FillWidth();
    Group& meter = AddColumn(store, "Meter").Flex();
    generator.timeAccumulatedText = AddIconValue(meter, "Time", "hourglass").label;
    generator.progressFillImage = AddProgressBar(meter, "Fill", Tone::Action);
    generator.goldRewardItemUI = AddRewardItem(store);
    AddButton(dialog.footer, "Collect", "Collect", Tone::Confirm)
        .Does(generator, &OfflineProgressGenerator::CollectGold);
    home.offline->Does(generator, &OfflineProgressGenerator::OpenOfflineProgressTab);
}

void RegisterOfflineGoldAssets(AssetTypes& types) {
    types.Add<OfflineGoldSettings>();
    types.Require<OfflineGoldSettings>("OfflineGold");
}

} // namespace orsk
