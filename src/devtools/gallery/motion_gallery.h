#pragma once

namespace orsk::dev {

/// Every motion and effect component, each on an exhibit of its own. The log lists what lies under each tap.
void BuildMotionGallery();

} // namespace orsk::dev
