#pragma once

namespace orsk {

class Button;
class EquipSlotUI;
class Object;

/// The loadout in small, as one button for the home screen. It follows the strip's slots.
Button& AddLoadoutPreview(Object& parent, const EquipSlotUI& strip);

} // namespace orsk
