/*
 * Builds a level's interface on one canvas and hands its parts to the objects that drive them.
 * `BuildHud` creates `GameplayUI` and `LootVisualController` first, then fills their references as
 * the widgets are made. What is added later lies over what came before, so the order of the calls
 * decides what covers what. The managers that the widgets subscribe to must exist by the time
 * those widgets start. The clouds draw themselves from the clock and keep no state.
 */
#include "battle/hud/hud.h"

#include "battle/enemies/enemy_definition.h"
#include "battle/hud/call_wave_button.h"
#include "battle/hud/challenge_info_panel.h"
#include "battle/hud/floating_text.h"
#include "battle/hud/gameplay_ui.h"
#include "battle/hud/loot_collectors.h"
#include "battle/hud/loot_flyer.h"
#include "battle/hud/time_buttons.h"
#include "battle/waves/wave_manager.h"
#include "engine/data/content.h"
#include "engine/dev_commands.h"
#include "engine/draw/sprite.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"

namespace orsk {

namespace {

/// From the edges of the safe area.
constexpr float Margin = 24;
/// The line that the top row is centred on, below the top edge.
constexpr float TopLine = 68;

/// Two banks of cloud that drift along the bottom of the window behind a hand of cards.
class CloudBank final : public Fluent<CloudBank> {
    // They fade in whenever they are switched on.
    void Enabled() override { FadeIn(*this); }

    void Draw(DrawList& list) const override {
        constexpr Vec2 Cloud{680, 340};
        constexpr float Spacing = 430;
        const Rect window = DrawnRect();
        // The far bank comes first, so the near one is drawn over it. It is darker and sits 80
        // units higher.
        for (const float bank : {1.f, 0.f}) {
            // Measured in cloud spacings: the far bank moves right by 9 units a second, the near
            // one left by 16. Real time keeps them drifting while the game is paused.
            const float drift = Time::RealNow() * (bank > 0 ? 9.f : -16.f) / Spacing;
            // Starts out of sight on the left and ends past the right edge, so no gap shows. At a
            // drift of 2.3 the first index is -4, centred at -731; being 680 wide, that cloud ends
            // at -391, and the next one reaches into the window.
            for (int i = FloorToInt(-drift) - 1; (float(i - 1) + drift) * Spacing < window.Width(); ++i) {
                // The index travels with its cloud, so the sine gives each cloud a height of its
                // own that stays the same as it drifts.
                const Vec2 at{(float(i) + drift) * Spacing, bank * 80 + 26 * std::sin(float(i) * 2.4f + bank)};
                list.AddSprite(Rect::Around(window.min + at, Cloud), Sprite::Named("cloud"),
                               {.tint = bank > 0 ? Color::Hex(0x6F92E0) : Color::Hex(0xB4D2FF)});
            }
        }
    }
};

Group& AddTopCorner(Object& canvas, std::string name, Vec2 corner) {
    // The margin points inwards from either side: to the left at the right edge, to the right at
    // the left one.
    Group& row = AddRow(canvas, std::move(name)).At(corner, {corner.x > 0 ? -Margin : Margin, -TopLine});
    // The pivot on the outer edge makes the row grow inwards, and its middle stays on the top line
    // whatever its height.
    row.SetPivot({corner.x, 0.5f});
    return row;
}

void AddWaveCounter(Object& row, GameplayUI& ui) {
    Box& plaque = AddBox(row, "Wave", RimmedPaint(Theme::Get().panel, 26)).Height(80).Row(10).PassingTaps();
    plaque.Padding({8, 0, 28, 2});
    AddIcon(plaque, "Icon", "banner", 92);
    ui.waveText = AddLabel(plaque, "WaveText", {}, TextStyle::Strong);
}

OrderedMap<std::string, int> CountNextWave() {
    OrderedMap<std::string, int> counts;
    // With no current wave this is an empty one, so the counts come out empty and `SetWaveInfo`
    // hides the panel.
    const Wave wave = WaveManager::Instance()->GetCurrentWave().value_or(Wave());
    for (const PathGroup& path : wave.pathGroups) {
        for (const EnemyGroup& group : path.enemyGroups) {
            // The same enemy is added up over groups and paths: 3 on one path and 4 on another are
            // listed as 7.
            counts[group.enemyInnitData->AssetName()] += group.count;
        }
    }
    return counts;
}

void AddEnemyList(Object& canvas, GameplayUI& ui) {
    Box& panel = AddPanel(canvas, "WaveInfo").At(Anchor::Left, {Margin, 0}).AtLeast(380).Inactive();
    ui.waveInfoPanel = panel;
    ui.waveInfoText = AddLabel(panel, "Enemies").AlignLeft();
    AddCloseButton(panel).Hides(panel);
    DevCommands::Add(ui, "Level/EnemyList", [&ui] { ui.SetWaveInfo(CountNextWave()); });
}

void AddBottomRow(Object& canvas, GameplayUI& ui) {
    Widget& callWave = AddCallWaveButton(AddGroup(canvas, "CallWaveSlot").At(Anchor::BottomRight, {-Margin, Margin}));
    // One margin to the screen edge, one between the two, and the button's width: 24 + 24 + 172 =
    // 220.
    const float besideCallWave = Margin * 2 + callWave.WantedSize().x;
    ui.heroSlot = AddRow(canvas, "HeroSlot").Align(Anchor::BottomLeft).At(Anchor::BottomLeft, {Margin, Margin});
    ui.spellSlot =
        AddRow(canvas, "SpellSlot").Align(Anchor::BottomRight).At(Anchor::BottomRight, {-besideCallWave, Margin});
    // The call-wave button is left out, because it shows and hides itself.
    ui.BottomUIObjects = {ui.heroSlot->object, ui.spellSlot->object};
    ui.globalDestroyButton = AddButton(canvas, "DestroyTower", "Destroy", Tone::Danger)
                                 .WithIcon("trash")
                                 .At(Anchor::Bottom, {0, Margin})
                                 .Inactive();
}

} // namespace

void BuildHud() {
    // Adds its pools to the pool manager's list, so that manager must exist already.
    BuildFloatingTexts();

    Canvas& canvas = NewCanvas("Hud", Order::Hud);
    GameplayUI& ui = canvas.object.Add<GameplayUI>();
    LootVisualController& loot = canvas.object.Add<LootVisualController>();
    ui.MainCanvas = canvas;
    ui.CloudEffectImage = AddWidget<CloudBank>(canvas, "Clouds").Bleed().Inactive();

    Group& left = AddTopCorner(canvas, "TopLeft", Anchor::TopLeft);
    AddWaveCounter(left, ui);
    AddChallengeInfo(left);
    // The bar gets a group of its own because a boss bar hides the parent of `XPBar`, which would
    // otherwise be the whole canvas.
    loot.xpCollector = AddXPCollector(AddGroup(canvas, "XPSlot").CenteredAt(Anchor::Top, {0, -TopLine}));
    ui.XPBar = loot.xpCollector->Get<Widget>();
    ui.bossBarSlot = AddRow(canvas, "BossBarSlot").At(Anchor::Top, {0, -Margin});
    loot.itemCollector = AddItemCollector(canvas, {-Margin, -TopLine * 2 - Margin});
    AddEnemyList(canvas, ui);
    AddBottomRow(canvas, ui);
    ui.bannerSlot = AddGroup(canvas, "BannerSlot").CenteredAt({0.5f, 0.75f}).PassingTaps();
    // Added after the counters on the left and in the middle, so loot flies over them, and before
    // the pause layer, which covers it.
    loot.flightLayer = AddGroup(canvas, "Loot").Cover().PassingTaps();

    // The pause overlay covers everything but the corner with the buttons that end it.
    Group& pauseLayer = AddGroup(canvas, "PauseLayer").Cover();
    Group& right = AddTopCorner(canvas, "TopRight", Anchor::TopRight);
    loot.currencyCollector = AddCurrencyCollector(right);
    ui.ResourceBar = loot.currencyCollector->Get<Widget>();
    AddSpeedButton(right);
    AddPauseButton(right, pauseLayer);
}

void RegisterHudAssets(AssetTypes& types) {
    // These two names must equal the spawner's pool keys, as `BuildFloatingTexts` looks the
    // templates up by them.
    types.AddTemplate("FloatingText", BuildDamageText);
    types.AddTemplate("StatusText", BuildStatusText);
    types.AddTemplate("XPFly", BuildLootFlyer);
}

} // namespace orsk
