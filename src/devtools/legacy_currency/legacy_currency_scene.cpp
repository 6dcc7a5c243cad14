/*
 * Builds one panel on which each older counter has a row with its count, a minus button and a plus
 * button. A press calls the counter's own earn or spend method, and the labels are changed by
 * whoever listens to the counter's event, not by the button. Diamonds, mana and shards live on the
 * scene's Counters object and are shown through CurrenciesUI. Energy and gold come from Ensure,
 * and their labels are tied to their events here. The time-away block comes last and pays into the
 * diamond counter made earlier.
 */
#include "devtools/legacy_currency/legacy_currency_scene.h"

#include "core/resources/resource_database.h"
#include "devtools/legacy_currency/currency_counters.h"
#include "devtools/legacy_currency/offline_progress.h"
#include "engine/ui/canvas.h"
#include "widgets/kit.h"

namespace orsk::dev {
namespace {

constexpr int Step = 5;

/// A row with the count, which it returns, and buttons to earn and to spend.
template <class Counter, class Spend>
Label& AddCounterRow(Object& panel, const std::string& name, Counter& counter, void (Counter::*earn)(int),
                     Spend spend) {
    // The name becomes part of the object names: "Mana" gives a label "ManaCount" and buttons
    // "SpendMana" and "EarnMana".
    Group& row = AddRow(panel, name).FillWidth();
    AddLabel(row, "Name", name).AlignLeft().Flex();
    Label& count = AddLabel(row, name + "Count", "0", TextStyle::Strong).Width(200);
    // The type of spend is left open because SpendMoney returns bool while the other spenders
    // return void. The lambda drops the result, so one template serves both.
    AddSignButton(row, "Spend" + name, Sign::Minus).Does(counter, [&counter, spend] { (counter.*spend)(Step); });
    AddSignButton(row, "Earn" + name, Sign::Plus).Does(counter, [&counter, earn] { (counter.*earn)(Step); });
    return count;
}

// The label changes when the event is next raised, so the caller has to set the first text itself.
void Follow(Label& label, Event<int>& changed) {
    changed.Add(label, [&label](int count) { label.SetText(ToText(count)); });
}

void BuildStoredCounters(Object& panel, Object& counters) {
    auto& diamonds = counters.Add<DiamondManager>();
    auto& mana = counters.Add<ManaManager>();
    auto& shards = counters.Add<ShardManager>();
    auto& ui = counters.Add<CurrenciesUI>();
    ui.diamondText =
        AddCounterRow(panel, "Diamonds", diamonds, &DiamondManager::EarnDiamond, &DiamondManager::SpendDiamond);
    // The same label goes to the mana counter and to CurrenciesUI, so both write their text to it.
    ui.manaText = mana.manaText = AddCounterRow(panel, "Mana", mana, &ManaManager::EarnMana, &ManaManager::SpendMana);
    ui.shardText = AddCounterRow(panel, "Shards", shards, &ShardManager::EarnShard, &ShardManager::SpendShard);
}

void BuildSurvivingCounters(Object& panel) {
    EnergyManager& energy = EnergyManager::Ensure();
    GoldManager& gold = GoldManager::Ensure();
    Label& energyText = AddCounterRow(panel, "Energy", energy, &EnergyManager::EarnEnergy, &EnergyManager::SpendEnergy);
    Label& goldText = AddCounterRow(panel, "Gold", gold, &GoldManager::EarnMoney, &GoldManager::SpendMoney);
    Follow(energyText, energy.OnEnergyChanged);
    Follow(goldText, gold.OnGoldCountUpdated);
    // Their counts are set once the scene is built.
    energyText.After(0, [&] {
        // A new EnergyManager copies innitEnergyAmount in Created, so with the default this turns
        // the "0" from AddCounterRow into "5".
        energyText.SetText(ToText(energy.GetCurrentEnergyAmount()));
        goldText.SetText(ToText(gold.CurrentGold));
    });
    AddButton(panel, "DailyReward", "Raise the start gold").Compact().Does(gold, [&gold] {
        gold.AddDailyReward(Step);
    });
}

void BuildTimeAway(Object& panel, Object& counters) {
    auto& offline = counters.Add<OfflineProgress>();
    offline.timeText = AddLabel(panel, "TimeAway");
    Group& row = AddRow(panel, "Reward");
    offline.goldText = AddLabel(row, "GoldAway", {}, TextStyle::Strong);
    // OfflineProgress switches the whole button object on or off, so it is given the object and
    // not the button component.
    offline.buton = AddButton(row, "Collect", "Collect", Tone::Confirm)
                        .Compact()
                        .Does(offline, &OfflineProgress::GemEarnViaTime)
                        .object;
}

} // namespace

void BuildLegacyCurrencyScene() {
    ResourceDatabaseOld::Ensure().allResources = Assets::Get<ResourceDataBase>("ResourceDataBase").resources;
    Object& counters = NewObject("Counters");
    Canvas& canvas = NewCanvas("LegacyCurrency");
    AddWall(canvas);
    Box& panel = AddPanel(canvas, "Panel").Width(900);
    // This comes before BuildTimeAway because the collect button pays into the DiamondManager
    // added here.
    BuildStoredCounters(panel, counters);
    BuildSurvivingCounters(panel);
    AddDivider(panel);
    BuildTimeAway(panel, counters);
}

} // namespace orsk::dev
