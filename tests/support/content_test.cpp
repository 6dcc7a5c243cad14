/*
 * Loads the shipped content and fails the test with its problems, one a line; no problems join to
 * an empty text.
 */
#include "support/content_test.h"

#include "app/asset_types.h"
#include "app/content_folder.h"
#include "engine/text/strings.h"

namespace orsk {

void ContentTest::LoadShippedContent() { ASSERT_EQ(Join(LoadContent(ContentFolder(), GameAssetTypes()), "\n"), ""); }

} // namespace orsk
