#pragma once

#include "engine/data/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace orsk {

class Object;
class Sprite;
class Widget;

/// One kind of thing on the campaign map, and everywhere that it stands.
struct CampaignScenery {
    // With only one of the two, it is there in that season alone.
    Ref<const Sprite> winter;
    Ref<const Sprite> summer;
    /// The x and y of its centre, and its width.
    std::vector<Vec3> at;

    void Fields(Archive& a);
};

/// The picture of the campaign. Places are in canvas units from its bottom left.
class CampaignLand final : public Asset {
public:
    Vec2 size;
    Color winterSea, summerSea;
    /// Under the trail, in this order.
    std::vector<CampaignScenery> ground;
    /// Over the trail, the nearer in front.
    std::vector<CampaignScenery> scenery;
    /// The trail curves through these.
    std::vector<Vec2> trail;
    /// For each level, the point of the trail that its marker stands on.
    std::vector<int> stops;

    void Fields(Archive& a) override;
    void Check(Problems& problems) const override;
};

/// The sea, over the whole window.
void AddCampaignSea(Object& parent, const CampaignLand& land);
/// The islands, the trail and the scenery, in a widget of the land's size.
Widget& AddCampaignLand(Object& parent, const CampaignLand& land);

} // namespace orsk
