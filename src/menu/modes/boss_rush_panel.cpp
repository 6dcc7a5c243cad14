#include "menu/modes/boss_rush_panel.h"

#include "core/definitions/enemy_profile.h"
#include "engine/data/archive.h"
#include "menu/campaign/level_buttons.h"
#include "menu/campaign/level_start.h"
#include "menu/home/home_screen.h"
#include "menu/modes/mode_panel.h"
#include "menu/settings/menu_audio.h"
#include "progress/modes/boss_rush_keys.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

BossRushKeyMetaController& Keys() { return *BossRushKeyMetaController::Instance(); }

Object& AddKeyCounter(Object& header) {
    Group& row = AddRow(header, "Keys").Inactive();
    Label& wait = AddLabel(row, "NextKey");
    Keys().OnSecondsUntilNextKeyChanged.Add(wait, [&wait](int seconds) {
        wait.SetText(seconds > 0 ? "Next key in " + ClockDuration(TimeSpan::FromSeconds(seconds)) : "");
    });
    IconValue& keys = AddCounter(row, "KeyCounter", "boss_key");
    auto& counter = keys.object.Add<BossRushKeyCounterUI>();
    counter.targetText = keys.label;
    counter.showOnlyCurrent = false;
    return row;
}

BossRushButtonUI& AddBossButton(Object& list, const BossRoster::Entry& boss) {
    const Theme& theme = Theme::Get();
    RarityFrame& frame = AddRarityFrame(list, boss.enemy->AssetName());
    frame.Height(420).Flex().Column(4).Padding({theme.gap, theme.padding});
    frame.frameColor = theme.Of(Tone::Danger);
    auto& view = frame.object.Add<BossRushButtonUI>();
    view.button = frame;
    view.icon = AddImage(frame, "Portrait").Fill();
    view.title = AddLabel(frame, "Title", {}, TextStyle::Strong);
    view.desc = AddLabel(frame, "Stats", {}, TextStyle::Small);
    const BoxPaint rim{.top = Color::Clear, .radius = theme.radius + 10, .borderWidth = 8, .borderColor = theme.trim};
    view.selectedFrame = AddBox(frame, "Selected", rim).Cover(-8).object;
    view.Setup(*boss.enemy, false);
    return view;
}

void AddBossList(Object& body) {
    Group& list = AddRow(body, "Bosses").FillWidth();
    Label& tale = AddParagraph(AddParchment(body, "Tale").FillWidth().Height(110), "Text", {}, TextStyle::Ink);
    tale.FontSize(36);
    for (const BossRoster::Entry& boss : Assets::Get<BossRoster>("BossRoster").bosses) {
        BossRushButtonUI& button = AddBossButton(list, boss);
        button.OnSelected.Add(list, [&list, &tale, text = boss.tale](const EnemyProfile& chosen) {
            for (const BossRushButtonUI& other : list.object.GetAllInChildren<BossRushButtonUI>(Hidden::Include)) {
                other.SetSelected(other.GetData() == &chosen);
            }
            tale.SetText(text);
        });
        if (tale.Text().empty()) {
            button.OnSelected(*boss.enemy);
        }
    }
}

/// The way into the level pop-up, which lists what a run can win.
void AddRewardsButton(Object& row) {
    Button& button = AddTapArea(row, "BossRushRewards").Does(SoundManager::PlayClickSound);
    Box& plate = AddPlate(button, "Plate").Row(Theme::Get().gap).Padding({14, 14, Theme::Get().largeGap, 14});
    button.object.Add<BossRushRewardController>();
    auto& view = button.object.Add<SceneLevelButton>();
    view.button = button;
    view.thumbnail = AddImage(plate, "Picture").Sized(208, 117);
    Group& lines = AddColumn(plate, "Lines").Gap(0).Align(Anchor::Left);
    view.levelName = AddLabel(lines, "Name", {}, TextStyle::Heading);
    AddLabel(lines, "Hint", "See the rewards");
    AddIcon(plate, "Arrow", "chevron_right");
    SceneLevelManager::Instance()->bossRushButton = view;
}

} // namespace

void BossRoster::Entry::Fields(Archive& a) { a.Require("enemy", enemy)("tale", tale); }

void BossRoster::Fields(Archive& a) { a.Require("bosses", bosses); }

void BossRushKeyCounterUI::Enabled() {
    Keys().OnKeyAmountChanged.Add(*this, &BossRushKeyCounterUI::RefreshNow);
    RefreshNow();
}

void BossRushKeyCounterUI::Disabled() { Keys().OnKeyAmountChanged.RemoveAll(*this); }

void BossRushKeyCounterUI::RefreshNow() const {
    targetText->SetText(showOnlyCurrent ? "{0}{1}" : "{0}{1}/{2}", prefix,
                        BossRushKeyMetaController::GetCurrentKeyCount(), Keys().GetMaxKeys());
}

void BossRushButtonUI::Setup(const EnemyProfile& enemyData, bool isSelected, const Sprite* overrideIcon,
                             std::string_view overrideTitle, std::string_view overrideDesc) {
    data = enemyData;
    title->SetText(overrideTitle.empty() ? enemyData.AssetName() : overrideTitle);
    if (overrideDesc.empty()) {
        desc->SetText("HP: {0} | SPD: {1:0.##}", RoundToInt(enemyData.BaseHealth()), enemyData.BaseSpeed());
    } else {
        desc->SetText(overrideDesc);
    }
    icon->SetSprite(overrideIcon ? overrideIcon : enemyData.Icon());
    SetSelected(isSelected);
    button->OnClick.Clear();
    button->OnClick.Add(*this, [this] { OnSelected(*data); });
}

void BossRushPlayButtonHandler::OnPlayBossRushPressed() {
    if (!RequireFullLoadout()) {
        Log::Info("[BossRush] The loadout is incomplete.");
    } else if (StartBossRush()) {
        Log::Info("[BossRush] Key mevcut! {0}", BossRushKeyMetaController::GetCurrentKeyCount());
    } else {
        Log::Info("[BossRush] Yeterli anahtar yok!");
    }
}

void BuildBossRushPanel(const HomeScreen& home, GameModePanels& panels) {
    home.systems->Add<BossRushKeyMetaController>(Assets::Get<BossRushKeyConfigSO>("BossRushKeys"));
    Page& page = AddPage(*home.screens, "BossRushPanel", "Boss Rush");
    page.ClosedBy(panels, &GameModePanels::ToggleBossRushMap).body.Gap(Theme::Get().largeGap);
    panels.bossRushPanel = page.object.Add<BossRushMetaUIController>().object;
    panels.bossRushExtraUI = AddKeyCounter(page.header);
    AddBossList(page.body);

    Group& foot = AddRow(page.body, "Foot").FillWidth();
    AddRewardsButton(foot);
    AddSpacer(foot);
    PriceButton& play = AddPriceButton(foot, "StartBossRush", "BATTLE").SetPrice("boss_key", 1);
    play.Large().Does(BossRushPlayButtonHandler::OnPlayBossRushPressed);
    Keys().OnKeyAmountChanged.Add(play, [&play](int held, int /*most*/) { play.SetAffordable(held > 0); });
}

} // namespace orsk
