#pragma once

namespace orsk::driver {

enum class Career {
    /// Half the campaign won, with half the collection, a few copies to merge and a little of everything.
    Middle,
    /// Every level won on every difficulty, with everything owned in every rarity and a full purse.
    Late,
};

/// Saves the record of a player who has come that far, for the next launch to load.
void SaveCareer(Career career);

} // namespace orsk::driver
