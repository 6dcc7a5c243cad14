#pragma once

namespace orsk::dev {

/// Shows the maps one at a time, dressed as in a battle. Left and right step through them.
void BuildLandGallery();

} // namespace orsk::dev
