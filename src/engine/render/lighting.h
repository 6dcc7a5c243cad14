#pragma once

#include "engine/math/color.h"
#include "engine/scene/singleton.h"

namespace orsk {

class Archive;

/// A warm sun and a cool shade. Level ground in the sun shows its paint times `sun`; what the sun misses, times
/// `shade`.
struct Lighting {
    /// The way that the light travels.
    Vec3 sunDirection{0.62f, -0.74f, 0.26f};
    Color sun = Color::Hex(0xFFFAEB);
    Color shade = Color::Hex(0x8F9CC4);
    /// How far the corners of the view sink into the shade, from 0 to 1.
    float vignette = 0.45f;

    void Fields(Archive& a);
};

/// Gives its scene a light other than the usual one.
class SceneLighting final : public Singleton<SceneLighting> {
public:
    explicit SceneLighting(const Lighting& light = {}) : lighting(light) {}

    static Lighting Current() { return Instance() ? Instance()->lighting : Lighting{}; }

    Lighting lighting;
};

} // namespace orsk
