/*
 * Reads the icon, the one field that hero perks share.
 */
#include "core/definitions/hero_perk.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void PassiveAbilitySO::Fields(Archive& a) { a("statIcon", statIcon); }

} // namespace orsk
