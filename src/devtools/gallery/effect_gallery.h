#pragma once

namespace orsk::dev {

/// Shows every effect a page at a time, then lines, marks and materials. A tap or the right arrow turns the page.
void BuildEffectGallery();

} // namespace orsk::dev
