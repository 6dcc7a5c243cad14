#include "app/content_folder.h"
#include "engine/data/files.h"
#include "engine/draw/font.h"
#include "engine/text/strings.h"

#include <gtest/gtest.h>

namespace orsk {
namespace {

/// Asks for a character to look like an emoji, which the fonts cannot give it.
constexpr char32_t EmojiLook = 0xFE0F;

// Texts are drawn with the game's fonts, log lines too, in the developer overlay. A character that neither font has,
// such as an emoji, would show as a stand-in, and only once its line ran.
TEST(WrittenTextsTest, EveryCharacterThatTheCodeOrContentWritesHasAGlyph) {
    const std::string content = ContentFolder();
    int lines = 0;
    for (const std::string& folder : {content + "/../src", content}) {
        for (const std::string& file : ListFiles(folder)) {
            if (!file.ends_with(".cpp") && !file.ends_with(".h") && !file.ends_with(".json")) {
                continue;
            }
            for (const std::string& line : Split(ReadFile(folder + '/' + file).value(), '\n')) {
                if (!Contains(line, "\"") || Trim(line).starts_with("//")) {
                    continue;
                }
                ++lines;
                for (std::string_view rest = line; !rest.empty();) {
                    const char32_t character = TakeCharacter(rest);
                    EXPECT_TRUE(character < 0x80 || (character != EmojiLook && Font::Has(character)))
                        << file << ": U+" << std::hex << std::uppercase << static_cast<unsigned>(character) << " in "
                        << Trim(line);
                }
            }
        }
    }
    EXPECT_GT(lines, 1000);
}

} // namespace
} // namespace orsk
