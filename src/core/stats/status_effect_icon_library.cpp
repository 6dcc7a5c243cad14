/*
 * Finds the picture of a status effect by a linear search, in which the first row of a type wins
 * and a type without a row gives null.
 */
#include "core/stats/status_effect_icon_library.h"

#include "engine/data/archive.h"
#include "engine/draw/sprite.h"

namespace orsk {

void StatusEffectIconData::Fields(Archive& a) { a.Require("type", type).Require("icon", icon); }

const Sprite* StatusEffectIconLibrary::GetIcon(StatusEffectType type) const {
    const auto found = std::ranges::find(icons, type, &StatusEffectIconData::type);
    return found == icons.end() ? nullptr : found->icon.Get();
}

void StatusEffectIconLibrary::Fields(Archive& a) { a("icons", icons); }

} // namespace orsk
