/*
 * Builds a world map of two regions, Meadow and Frost, on a page over the main menu. Each map
 * object is a tap area that carries its behaviour and three medallions for its states, put
 * together by AddMapObject and Dress. The scenery goes into the scrolling map first, then the fog,
 * then the regions with their levels, rewards, shortcut and gate. AddRegions returns the first
 * level's widget, which the fog takes as its starting point, and the level manager is given the
 * fog.
 */
#include "devtools/world_map/world_map_scene.h"

#include "core/resources/resource_manager.h"
#include "menu/campaign/campaign_land.h"
#include "menu/home/main_menu_scene.h"
#include "menu/home/resource_bar.h"
#include "menu/startup/game_bootstrapper.h"
#include "menu/world_map/fog.h"
#include "menu/world_map/world_map_kinds.h"
#include "widgets/aids/screen_aids.h"
#include "widgets/kit.h"
#include "widgets/kit/halo.h"
#include "widgets/motion/entrances.h"

namespace orsk::dev {
namespace {

constexpr Vec2 MapSize{2600, 1300};
constexpr float MarkerSize = 124;

// `place` is in map units from the bottom left corner, and MapUnit scales it. The behaviour comes
// back with its default fields, so callers set its index, cost or target afterwards.
template <class Kind> Kind& AddMapObject(Object& region, std::string name, Vec2 place) {
    Button& button = AddTapArea(region, std::move(name)).Sized(MarkerSize);
    button.CenteredAt(Anchor::BottomLeft, place * MapUnit);
    Kind& mapObject = button.object.Add<Kind>();
    button.object.Add<WorldMapInteractableButton>().clickSound = Theme::Get().clickSound;
    return mapObject;
}

// The medallion covers the whole marker, so the three of an object lie in the same spot. The
// picture takes 70% of the 124, about 87, which leaves the rim free.
Box& AddMedallion(WorldMapObject& mapObject, const char* name, Tone tone, Picture picture) {
    Box& medallion = AddBox(mapObject.object, name, RimmedPaint(Theme::Get().Of(tone), MarkerSize)).Cover();
    AddIcon(medallion, "Picture", picture, MarkerSize * 0.7f);
    return medallion;
}

// The field hiddenVisual holds the medallion named "Revealed", the one with the object's own
// picture. Callers hang the level number, the price or the star count on it, so Dress has to run
// before they do.
void Dress(WorldMapObject& mapObject, Picture picture) {
    mapObject.lockedVisual = AddMedallion(mapObject, "Locked", Tone::Disabled, "lock");
    mapObject.hiddenVisual = AddMedallion(mapObject, "Revealed", Tone::Premium, picture);
    mapObject.unlockedVisual = AddMedallion(mapObject, "Unlocked", Tone::Wood, "check");
}

// `index` counts from zero while names and labels count from one: index 4 becomes MapLevel_5 and
// reads "Level 5". The indices need not follow on from one another.
WorldMapLevel& AddLevel(Object& region, int index, Vec2 place) {
    auto& level = AddMapObject<WorldMapLevel>(region, Format("MapLevel_{0}", index + 1), place);
    level.levelIndex = index;
    Dress(level, "swords");
    AddChip(*level.hiddenVisual, "Number", Format("Level {0}", index + 1), Tone::Neutral).CenteredAt(Anchor::Bottom);
    return level;
}

WorldMapReward& AddReward(Object& region, std::string_view resourceId, int amount, Vec2 place) {
    auto& reward = AddMapObject<WorldMapReward>(region, Format("MapReward_{0}", resourceId), place);
    // The id must be one that the ResourceManager knows, since the icon is taken from the result
    // just below.
    reward.resourceType = ResourceManager::Instance()->GetByID(resourceId);
    reward.amount = amount;
    Dress(reward, reward.resourceType->resourceIcon);
    return reward;
}

// The shortcut stands in one place and gives `farEnd` as the centre of its reveal, so it can point
// to a level in another region.
void AddShortcut(Object& region, Vec2 place, Widget& farEnd) {
    auto& shortcut = AddMapObject<WorldMapPaidReveal>(region, "Shortcut", place);
    shortcut.costResource = ResourceManager::Instance()->GetByID(ResourceIds::Gold);
    shortcut.customRevealCenter = farEnd;
    Dress(shortcut, "prop_longboat");
    AddPriceButton(*shortcut.hiddenVisual, "BuyShortcut")
        .SetPrice("gold", shortcut.costAmount)
        .Compact()
        .CenteredAt(Anchor::Bottom, {0, -30})
        .Does(shortcut, &WorldMapPaidReveal::TryPurchase);
}

void AddGate(Object& region, Vec2 place, WorldMapRegion& target) {
    auto& gate = AddMapObject<WorldMapRegionGate>(region, "Gate", place);
    gate.targetRegion = target;
    Dress(gate, "portal");
    // The text is made once, from the number of stars at this moment. A later change to
    // requiredStarsToPass would not show.
    AddIconValue(*gate.hiddenVisual, "Stars", "star", ToText(gate.requiredStarsToPass)).CenteredAt(Anchor::Bottom);
}

WorldMapRegion& AddRegion(Object& map, const std::string& id) {
    auto& region = AddGroup(map, id).Cover().object.Add<WorldMapRegion>();
    region.regionID = id;
    return region;
}

void AddIsles(Object& map) {
    // These places are in the map's own pixels, not in map units. The two isles span 60 to 1320
    // and 1290 to 2550, so they overlap by 30 and fit into the width of 2600.
    AddImage(map, "Meadow", "Campaign/summer/meadow").Sized(1260, 840).CenteredAt(Anchor::BottomLeft, {690, 650});
    AddImage(map, "Frost", "Campaign/winter/frost").Sized(1260, 840).CenteredAt(Anchor::BottomLeft, {1920, 650});
    for (const auto& [sprite, place] :
         std::initializer_list<std::pair<const char*, Vec2>>{{"prop_castle", {250, 790}},
                                                             {"prop_oak", {610, 880}},
                                                             {"prop_pine", {930, 880}},
                                                             {"prop_hut", {330, 490}},
                                                             {"prop_pine", {720, 460}},
                                                             {"ice_peak", {1820, 900}},
                                                             {"prop_snow_pine", {1600, 470}},
                                                             {"prop_ice_cave", {2250, 830}}}) {
        AddIcon(map, "Scenery", sprite, 190).CenteredAt(Anchor::BottomLeft, place);
    }
}

/// Returns where a player starts.
Widget& AddRegions(Object& map) {
    // Both regions are made before anything is put in them, because Frost refers back to Meadow
    // and Meadow's gate refers to Frost.
    WorldMapRegion& meadow = AddRegion(map, "Meadow");
    WorldMapRegion& frost = AddRegion(map, "Frost");
    frost.previousRegion = meadow;

    Widget& start = *AddLevel(meadow.object, 0, {5, 8.5f}).Get<Widget>();
    AddReward(meadow.object, ResourceIds::Gold, 150, {8, 9.5f});
    AddLevel(meadow.object, 1, {11, 8.5f});
    AddReward(meadow.object, ResourceIds::Diamond, 10, {11.5f, 10.5f});
    AddLevel(meadow.object, 2, {14, 9});
    AddGate(meadow.object, {17.4f, 8.7f}, frost);

    AddLevel(frost.object, 4, {21, 9});
    // The level in Frost is an argument, so it is created before the shortcut in Meadow that leads
    // to it.
    AddShortcut(meadow.object, {6.8f, 6.5f}, *AddLevel(frost.object, 5, {24, 7.5f}).Get<Widget>());
    AddReward(frost.object, ResourceIds::Energy, 5, {27, 9});
    AddLevel(frost.object, 6, {30, 8}).initialState = LevelState::Locked;
    return start;
}

void AddHint(Object& page, FogRevealManager& fog) {
    Ribbon& ribbon = AddRibbon(page, "Hint", "Space clears the fog").CenteredAt(Anchor::Center);
    auto& banner = ribbon.object.Add<UIEntranceAndLoop>();
    // The hint stays until the fog reports a finished reveal, then takes 0.3 s to leave.
    fog.OnRevealComplete.Add(banner, [&banner] { banner.ExitAndDisable(0.3f); });
}

} // namespace

void BuildWorldMapScene() {
    // The menu has to come first: the next line needs a GameBootstrapper, and the rewards and the
    // shortcut later need a ResourceManager.
    BuildMainMenu();
    GameBootstrapper::Instance()->DebugMode = true;

    Page& page = AddPage(NewCanvas("WorldMap", Order::Screen), "WorldMapPage", "World map");
    page.Open();
    page.wall.SetActive(false);
    AddCampaignSea(page, Assets::Get<CampaignLand>("CampaignLand"));
    AddWalletCounter(page.header, ResourceIds::Gold);
    AddWalletCounter(page.header, ResourceIds::Diamond);

    ScrollView& view = AddWidget<ScrollView>(page.body, "FogMap", Direction::Horizontal).Cover();
    auto& keys = view.object.Add<ScrollViewController>();
    keys.scrollRect = view;
    keys.scrollSpeed = 1;

    Group& map = AddGroup(view.content, "Land").Sized(MapSize.x, MapSize.y);
    AddIsles(map);
    FogRevealManager& fog = AddWidget<FogRevealManager>(map, "Fog").Cover().Colored(Color::Hex(0xE2ECF8));
    // The fog needs a marker to start from, and that exists only once the regions have been built.
    fog.startRevealPosition = AddRegions(map);
    page.object.Add<WorldMapLevelManager>().fogRevealManager = fog;
    AddHint(page, fog);
}

} // namespace orsk::dev
