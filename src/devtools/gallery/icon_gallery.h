#pragma once

namespace orsk::dev {

/// Every sprite with its name, a page at a time, and last a page of what the draw list can do. A tap turns the page.
void BuildIconGallery();

} // namespace orsk::dev
