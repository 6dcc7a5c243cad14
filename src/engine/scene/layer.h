/*
 * Names the physics layers and packs sets of them into 32 bits. A single layer converts to a set
 * by itself, so either can be passed where a set is expected.
 */
#pragma once

#include <cstdint>

namespace orsk {

/// What kind of thing an object is to physics queries and contacts.
enum class Layer {
    // A layer's place in this list is its bit, so moving one changes the meaning of stored bits.
    Default,
    Effect,
    IgnoreRays,
    Enemy,
    Ground,
    Node,
    Tower,
    Hero,
    Castle,
    Sensor,
    Projectile,
    EnemyProjectile,
    Bomb,
    Area,
    Marker,
};

/// A set of layers: `Layer::Hero | Layer::Castle`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    // `Hero` is 7 and gives 128; with `Castle`, 256, the set is 384. A layer's value has to stay
    // below 32.
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    // Sets bits that no layer uses as well, so it doesn't equal a union of every named layer.
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask::FromBits(a.bits | b.bits); }
constexpr LayerMask operator|(Layer a, Layer b) { return LayerMask(a) | LayerMask(b); }

} // namespace orsk
