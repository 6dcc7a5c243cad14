#pragma once

namespace orsk {

/// The kinds of things that the player collects, as saves hold them.
enum class EntityType { Hero, Tower, Spell };

/// The same kinds, in the order of the loadout and the upgrade screens.
enum class DefinitionType { Tower, Hero, Spell };

/// Which of a definition's pictures a view wants.
enum class IconContext { Collection, Equip, GeneralUpgrade };

} // namespace orsk
