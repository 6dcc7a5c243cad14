#pragma once

namespace orsk {

/// Turns the loaded record into an older one for its spells: Wildfire is unlocked at level 0 as a spell of the record
/// alone, with no instance and none equipped, and its next level costs 95 gold, which the content leaves free.
void GiveOlderSpell();

} // namespace orsk
