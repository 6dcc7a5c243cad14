#pragma once

namespace orsk::dev {

/// Every widget of the kit, on the tabs of a page, and a dialog.
void BuildWidgetGallery();

} // namespace orsk::dev
