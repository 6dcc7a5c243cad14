#pragma once

#include "engine/ui/drop_down.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "widgets/kit/theme.h"

namespace orsk {

/// A switch with a sliding knob.
Toggle& AddToggle(Object& parent, std::string name, bool on = false);
Slider& AddSlider(Object& parent, std::string name, Tone tone = Tone::Action);
TextField& AddTextField(Object& parent, std::string name, std::string_view placeholder = {});
DropDown& AddDropDown(Object& parent, std::string name, std::vector<std::string> options = {});

/// A line across a column with a caption on the left. Add its control or its value to it.
Box& AddCaptionRow(Object& parent, std::string name, std::string_view caption, Picture icon = {});

} // namespace orsk
