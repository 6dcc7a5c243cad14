#include "driver/monkey.h"

#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "engine/ui/interface.h"

namespace orsk::driver {
namespace {

Vec2 Anywhere(RandomStream& random) { return Vec2{random.Value(), random.Value()} * App().screenSize; }

/// Mostly something that answers, or the monkey would seldom get past the first screen.
Vec2 Somewhere(RandomStream& random) {
    if (random.Chance(0.15f)) {
        return Anywhere(random);
    }
    std::vector<Sight> sights = random.Chance(0.25f) ? SeeWorld() : SeeInterface();
    std::erase_if(sights, [](const Sight& sight) { return !sight.tappable; });
    return sights.empty() ? Anywhere(random) : *random.Pick(sights).reach;
}

} // namespace

void PlayLikeAMonkey(const Player& player, int inputs, std::uint64_t seed) {
    const std::array<std::string, 4> texts{"Sigrid", "<color=red>ş🐻", "'; --", " "};
    RandomStream random(seed);
    for (int input = 0; input < inputs; ++input) {
        const Vec2 point = Somewhere(random);
        const float roll = random.Value();
        if (Input::IsTyping() && roll < 0.5f) {
            player.Type(random.Pick(texts));
        } else if (roll < 0.7f) {
            player.TapAt(point);
        } else if (roll < 0.85f) {
            player.TapAt(point);
            player.TapAt(point);
        } else if (roll < 0.93f) {
            player.DragBetween(point, Anywhere(random), 0.1f);
        } else if (roll < 0.95f) {
            InputFeed::Wheel(random.Range(-3.f, 3.f));
        } else {
            player.Press(random.Pick(EnumValues<Key>()));
        }
        player.Wait(random.Chance(0.2f) ? random.Range(0.f, 1.f) : 0);
    }
}

} // namespace orsk::driver
