#include "app/asset_types.h"
#include "core/definitions/ability_strategy.h"
#include "core/definitions/hero_perk.h"
#include "engine/base/enum_names.h"
#include "support/content_test.h"
#include "widgets/landscape/level_map.h"

#include <cxxabi.h>
#include <memory>
#include <set>
#include <typeindex>

namespace orsk {
namespace {

using ContentCoverageTest = ContentTest;

std::string ClassName(const Asset& asset) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(asset).name(), nullptr, nullptr, &status), &std::free);
    const std::string_view full = status == 0 ? name.get() : typeid(asset).name();
    return std::string(full.substr(full.rfind(':') + 1));
}

/// Kinds that the code knows but that would do nothing in a level, so that no content needs them.
const std::set<std::string_view> WithoutEffect = {
    // Its spawns are left to the wave data.
    "PermanentSpawnEnemiesSO",
    // Nothing in a level takes up the upgrade that it promises, and it would make the tower's cards skip a step.
    "UpgradeTowerSO",
};

TEST_F(ContentCoverageTest, EveryKindOfCardAbilityAndPerkIsShipped) {
    std::set<std::type_index> shipped;
    for (const Asset& asset : Assets::All<Asset>()) {
        shipped.insert(typeid(asset));
    }
    for (const auto& made : GameAssetTypes().MakeOneOfEach()) {
        const Asset& kind = *made;
        const bool counts =
            dynamic_cast<const AbilityStrategySO*>(&kind) || dynamic_cast<const PassiveAbilitySO*>(&kind);
        const std::string name = ClassName(kind);
        if (counts && !WithoutEffect.contains(name)) {
            EXPECT_TRUE(shipped.contains(typeid(kind))) << name << " is in no content";
        }
    }
}

TEST_F(ContentCoverageTest, EveryKindOfAreaAndTotemIsOnSomeMap) {
    std::set<SpotKind> placed;
    for (const LevelMap& map : Assets::All<LevelMap>()) {
        for (const MapSpot& spot : map.spots) {
            placed.insert(spot.kind);
        }
    }
    for (const SpotKind kind : EnumValues<SpotKind>()) {
        EXPECT_TRUE(placed.contains(kind)) << EnumName(kind) << " is on no map";
    }
}

} // namespace
} // namespace orsk
