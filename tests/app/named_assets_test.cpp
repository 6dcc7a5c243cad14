/*
 * Scans the source tree as text for calls that take an asset's name as a literal, and looks each
 * name up in the loaded content.
 */
#include "app/content_folder.h"
#include "engine/data/asset.h"
#include "engine/data/files.h"
#include "engine/text/strings.h"
#include "support/content_test.h"

#include <regex>

namespace orsk {
namespace {

using NamedAssetsTest = ContentTest;

// Loading checks what content names. What the code names would otherwise be missed until its line ran.
TEST_F(NamedAssetsTest, EverySoundEffectAndIconThatTheCodeNamesExists) {
    // Group 1 is the quoted name. Assets::Get<Effect>("ShadowAura") yields ShadowAura. A comma or
    // bracket must follow the literal, so a name put together with + is passed over.
    const std::regex naming(
        R"re((?:Audio::Play\w*\(|\bSound\(|SpawnEffect\(|AttachEffect\([^,()]+, |Assets::Get<\w+>\(|)re"
        R"re(WithIcon\(|SetSprite\(|Add(?:Icon|Image|IconButton|IconValue|Counter)\([^,()]+, "\w+", )"([^"]+)"[,)])re");
    const std::string sources = ContentFolder() + "/../src";
    int names = 0;
    for (const std::string& file : ListFiles(sources)) {
        for (const std::string& line : Split(ReadFile(sources + '/' + file).value(), '\n')) {
            std::smatch match;
            if (Contains(line, "\"") && !Trim(line).starts_with("//") && std::regex_search(line, match, naming)) {
                EXPECT_FALSE(Assets::Named(match.str(1)).IsEmpty()) << file << ": " << Trim(line);
                ++names;
            }
        }
    }
    // Guards against passing on nothing, should the folder be empty or the pattern stop matching.
    EXPECT_GT(names, 0);
}

} // namespace
} // namespace orsk
