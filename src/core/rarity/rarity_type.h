#pragma once

namespace orsk {

enum class RarityType { Common, Rare, Epic, Legendary };

} // namespace orsk
