/*
 * Checks how a percentage becomes the text and the bar of an enemy's slot.
 */
#include "engine/draw/sprite.h"
#include "menu/campaign/enemy_index_slot.h"
#include "support/content_test.h"
#include "widgets/kit.h"

namespace orsk {
namespace {

using EnemyIndexSlotTest = ContentTest;

TEST_F(EnemyIndexSlotTest, AShareShowsAsAWholePercentOnABarThatNeverOverflows) {
    const EnemyIndexSlotUI& slot = AddEnemyIndexSlot(NewCanvas("Popup"), "Standard");
    const Sprite& icon = *Assets::First<Sprite>();
    // The text is rounded but not limited, so 150 stays "150%", while the bar takes a hundredth of
    // the share, held between 0 and 1.
    for (const auto& [percentage, text, fill] :
         {std::tuple{150.f, "150%", 1.f}, {33.4f, "33%", 0.334f}, {66.6f, "67%", 0.666f}, {-5.f, "-5%", 0.f}}) {
        slot.Setup(icon, percentage);
        EXPECT_EQ(slot.percentText->Text(), text);
        EXPECT_FLOAT_EQ(slot.fillBar->Value(), fill);
    }
}

} // namespace
} // namespace orsk
