#pragma once

namespace orsk::dev {

/// Shows every model, a page at a time. Left and Right or a digit turn the page, Space plays the next clip, R turns the
/// models round, F fires and flinches, and G switches to the size at which the game shows them.
void BuildModelGallery();

} // namespace orsk::dev
