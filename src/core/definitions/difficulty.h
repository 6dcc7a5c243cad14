#pragma once

namespace orsk {

/// The campaign's difficulties, the easiest first.
enum class MapDiffuculty { Normal, Hard, NoMercy, Nightmare };

} // namespace orsk
