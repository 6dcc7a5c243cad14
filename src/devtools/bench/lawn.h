#pragma once

namespace orsk {
class Camera;
} // namespace orsk

namespace orsk::dev {

/// A plain ground that rays can hit, and a camera of that half height with the origin in the middle of what the
/// bench leaves free.
Camera& BuildLawn(float viewSize);

} // namespace orsk::dev
