#include "engine/data/files.h"
#include "support/engine_test.h"

#include <filesystem>

namespace orsk {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFileLargerThanTheReaderTakesIsNeverTakenIn) {
    const std::string ten = WriteDataFile("ten", "0123456789");
    // Sparse, so that it costs no disk.
    const std::string huge = WriteDataFile("huge", "");
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40);
    // The system says that this file is empty, so only the read itself can find it too large.
    const std::string grows = "/proc/self/status";
    ASSERT_EQ(std::filesystem::file_size(grows), 0U);
    ASSERT_GT(ReadFile(grows).value_or("").size(), 16U);

    struct Case {
        std::string path;
        std::size_t mostBytes;
        std::optional<std::string> bytes;
    };
    for (const auto& [path, mostBytes, bytes] :
         {Case{ten, 10, "0123456789"}, Case{ten, 9, std::nullopt}, Case{huge, MostBytesRead, std::nullopt},
          Case{grows, 16, std::nullopt}}) {
        SCOPED_TRACE(Format("{0} at most {1}", path, mostBytes));
        std::error_code error;
        EXPECT_EQ(ReadFile(path, mostBytes, error), bytes);
        EXPECT_EQ(error, bytes ? std::error_code() : std::make_error_code(std::errc::file_too_large));
    }
}

} // namespace
} // namespace orsk
