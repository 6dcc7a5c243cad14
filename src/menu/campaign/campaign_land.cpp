/*
 * Reads the campaign's land from its asset and builds it out of widgets. The sea is one box with a
 * summer box over it; the land holds the ground, then the trail, then the scenery, and this order
 * of creation puts the later ones in front. Dresser places each picture and enters it with a
 * component that follows the season. Trail works out its stones once, but chooses their colours
 * each time it draws.
 */
#include "menu/campaign/campaign_land.h"

#include "core/save/meta_save_manager.h"
#include "engine/data/archive.h"
#include "engine/draw/sprite.h"
#include "engine/math/spline.h"
#include "menu/campaign/campaign_theme.h"
#include "progress/campaign/level_database.h"
#include "widgets/kit.h"
#include "widgets/kit/paint.h"

#include <algorithm>

namespace orsk {
namespace {

/// Stepping stones from level to level, gold as far as the player has come.
class Trail final : public Fluent<Trail> {
public:
    // Spaces the stones about one Stride apart along the curve: a length of 360 asks for 10
    // samples. Each stone remembers the level that it leads to, starting from level 0.
    explicit Trail(const CampaignLand& land) {
        std::vector<Vec3> through;
        for (const Vec2 point : land.trail) {
            through.push_back(Vec3::FromXY(point));
        }
        const Spline curve(std::move(through));
        int level = 0;
        for (const Vec3 point : curve.Sample(RoundToInt(curve.Length() / Stride))) {
            stones.push_back({point.XY(), level});
            // The first stone within a Stride of the current stop still belongs to that level, and
            // those after it lead to the next. This needs the stops in the order of the trail. The
            // last level is never passed: with 3 stops, the index ends at 2.
            if (level + 1 < Count(land.stops) && Distance(point.XY(), land.trail[land.stops[level]]) < Stride) {
                ++level;
            }
        }
    }

private:
    static constexpr float Stride = 36;

    struct Stone {
        Vec2 position;
        /// The level that it leads to.
        int level;
    };

    void Draw(DrawList& list) const override {
        constexpr Vec2 Half{12, 10};
        const Theme& theme = Theme::Get();
        const std::vector<LevelData>& levels = LevelDatabase::Get().levels;
        for (const Stone& stone : stones) {
            // Read at every draw, so the gold follows progress and the chosen difficulty without a
            // rebuild. The index is good because Check requires as many stops as levels.
            const bool open = levels[stone.level].IsUnlocked(PlayerSave().selectedDifficulty);
            const Color color = open ? theme.Of(Tone::Action) : theme.parchment;
            const Vec2 center = DrawnRect().min + stone.position;
            // A box of 24 by 20 with a radius of 10, so its short ends are fully round.
            list.AddBox({center - Half, center + Half}, {.top = Lit(color, 0.3f),
                                                         .bottom = color,
                                                         .radius = Half.y,
                                                         .borderWidth = 3,
                                                         .borderColor = InShade(color, 0.62f)});
        }
    }

    std::vector<Stone> stones;
};

/// Places pictures on the land and has them follow the season.
class Dresser {
public:
    // Adds one component of each kind to the land, and every picture placed through this object
    // shares them.
    explicit Dresser(Widget& dressed)
        : land(dressed), pictures(dressed.object.Add<CampaignImageUpdater>()),
          seasonal(dressed.object.Add<CampaignThemeActivator>()) {}

    // The z of `at` is the width, and the height follows from the sprite: a width of 300 at an
    // aspect of 1.5 gives 200. At least one season's sprite must be set, which
    // CampaignScenery::Fields enforces.
    void Place(const CampaignScenery& kind, Vec3 at) const {
        const Sprite& sprite = kind.winter ? *kind.winter : *kind.summer;
        Image& image = AddImage(land, "Scenery", &sprite).Sized(at.z, at.z / sprite.Aspect());
        image.CenteredAt(Anchor::BottomLeft, at.XY());
        // With two sprites the picture stays and changes its sprite. With one, the whole object is
        // switched on in its own season and off in any other.
        if (kind.winter && kind.summer) {
            pictures.imageEntries.push_back({image, kind.winter, kind.summer});
        } else {
            seasonal.themeObjects.push_back({image.object, {kind.winter ? "winter" : "summer"}});
        }
    }

private:
    Widget& land;
    CampaignImageUpdater& pictures;
    CampaignThemeActivator& seasonal;
};

BoxPaint SeaPaint(Color water) { return {.top = InShade(water, 0.25f), .bottom = water}; }

} // namespace

void CampaignScenery::Fields(Archive& a) {
    // "sprite" stands for both seasons. It is read first, so a "winter" or "summer" beside it can
    // still replace one of them.
    Ref<const Sprite> always;
    a("sprite", always);
    if (always) {
        winter = summer = always;
    }
    a("winter", winter)("summer", summer).Require("at", at);
    if (!winter && !summer) {
        a.Fail("scenery needs a sprite");
    }
}

void CampaignLand::Fields(Archive& a) {
    a.Require("size", size).Require("winterSea", winterSea).Require("summerSea", summerSea);
    a("ground", ground)("scenery", scenery).Require("trail", trail).Require("stops", stops);
}

void CampaignLand::Check(Problems& problems) const {
    // Trail indexes the levels by stop, and the map indexes the trail's points by the values in
    // `stops`, so both have to match before anything is built.
    problems.Require(stops.size() == LevelDatabase::Get().levels.size(), "every level needs one stop");
    for (const int stop : stops) {
        problems.Require(stop >= 0 && stop < Count(trail), "the trail has no point {0}", stop);
    }
}

void AddCampaignSea(Object& parent, const CampaignLand& land) {
    // Winter lies under summer, so a theme that is neither still has a sea.
    Box& sea = AddBox(parent, "Sea", SeaPaint(land.winterSea)).Bleed();
    Box& summer = AddBox(sea, "Summer", SeaPaint(land.summerSea)).Cover();
    // The activator sits on the sea and not on the summer box that it switches. On that box it
    // would be disabled along with it, stop listening, and never bring summer back.
    sea.object.Add<CampaignThemeActivator>().themeObjects.push_back({summer.object, {"summer"}});
    // Puts the sea behind everything else in the parent.
    sea.object.SetAsFirstSibling();
}

Widget& AddCampaignLand(Object& parent, const CampaignLand& land) {
    Group& picture = AddGroup(parent, "Land").Sized(land.size.x, land.size.y);
    const Dresser dresser(picture);
    for (const CampaignScenery& kind : land.ground) {
        for (const Vec3 at : kind.at) {
            dresser.Place(kind, at);
        }
    }
    AddWidget<Trail>(picture, "Trail", land).Cover();

    // Gathers all kinds into one list, so that things of different kinds can overlap correctly.
    // The pointers lead into `land` and are used only within this call.
    std::vector<std::pair<const CampaignScenery*, Vec3>> standing;
    for (const CampaignScenery& kind : land.scenery) {
        for (const Vec3 at : kind.at) {
            standing.emplace_back(&kind, at);
        }
    }
    // Sorts by y less half the width, which stands in for the foot of the picture, highest first.
    // One at y 280 and 40 wide has its foot at 260, so it goes behind one at y 300 and 100 wide,
    // whose foot is at 250.
    std::ranges::stable_sort(standing, {}, [](const auto& thing) { return thing.second.z / 2 - thing.second.y; });
    for (const auto& [kind, at] : standing) {
        dresser.Place(*kind, at);
    }
    return picture;
}

} // namespace orsk
