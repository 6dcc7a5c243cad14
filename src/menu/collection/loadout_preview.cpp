/*
 * Builds one button holding a tap-through tile for the strip's hero, towers and spell, and copies
 * icon and frame colour over each time a slot reports a set-up.
 */
#include "menu/collection/loadout_preview.h"

#include "menu/collection/collection_slot.h"
#include "menu/collection/loadout_strip.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

void AddMirror(Object& row, CollectionSlotUI& slot) {
    ItemTile& tile = AddItemTile(row, slot.object.name + "Preview").Sized(96).PassingTaps();
    tile.icon.Cover(12);
    // A tile gets no picture until its slot is next set up, so build the preview before the
    // refresh it should show.
    slot.OnPainted.Add(tile, [&tile, &slot] { tile.Set(slot.Icon()).frameColor = slot.frameColor; });
}

} // namespace

Button& AddLoadoutPreview(Object& parent, const EquipSlotUI& strip) {
    Button& preview = AddTapArea(parent, "LoadoutPreview").Row(4);
    preview.clickSound = Theme::Get().clickSound;
    AddMirror(preview, *strip.heroSlotUI);
    for (CollectionSlotUI* tower : strip.towerSlotUIs) {
        AddMirror(preview, *tower);
    }
    AddMirror(preview, *strip.spellSlotUI);
    return preview;
}

} // namespace orsk
