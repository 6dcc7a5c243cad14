#pragma once

namespace orsk::dev {

/// Shows every effect a page at a time, then the lines and ground marks. A tap or the right arrow turns the page.
void BuildEffectGallery();

} // namespace orsk::dev
