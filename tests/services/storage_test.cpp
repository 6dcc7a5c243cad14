/*
 * Puts the storage services through real faults: a process killed in mid-write, a file size limit,
 * planted links, flipped bytes and a folder without write permission. Most tests share one path in
 * the fixture's temporary folder, and Open builds a new SaveFile on it for nearly every call, so
 * what one object stored another has to find. Tests of preferences and settings files go through
 * the engine's services instead and call RestartEngine to show what outlives a run.
 */
#include "engine/data/files.h"
#include "services/device/local_notifications.h"
#include "services/services.h"
#include "services/storage/atomic_file.h"
#include "services/storage/data_folder_lock.h"
#include "services/storage/preferences.h"
#include "services/storage/save_file.h"
#include "support/engine_test.h"
#include "support/strict_permissions.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>

namespace orsk {
namespace {

// One Fields method names the members for storing and for loading alike, so the keys of both
// directions cannot drift apart.
struct Hoard {
    std::string owner;
    int gold = 0;

    void Fields(Archive& a) { a("owner", owner)("gold", gold); }
};

/// Makes every file of this process end after a few bytes, as on a full disk.
class FullDisk {
public:
    // Only the soft limit drops, to 16 bytes. The hard limit stays as it was, since a process
    // without privileges could not raise it again and the destructor could not undo the change.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{16, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit is lifted before the signal gets its old handler back, so there is no moment when
    // a long write could kill the test.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Runs before the constructor's body, so SIGXFSZ is already ignored when the limit falls. A
    // write past the limit then fails with an error instead of ending the process. The former
    // handler is kept for the destructor.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public EngineTest {
protected:
    static constexpr const char* Password = "sølv og gull";

    SaveFile Open(const char* password = Password) const { return {path, password}; }

    const std::string path = dataDir + "/hoard.gsv";
};

TEST_F(StorageTest, AWriteKilledAtAnyStepLeavesTheFileWhollyOldOrWhollyNew) {
    const std::string fresh(100'000, 'n');
    for (const WriteStep fatal : EnumValues<WriteStep>()) {
        SCOPED_TRACE(EnumName(fatal));
        ASSERT_TRUE(WriteAtomically(path, "old"));
        const pid_t child = fork();
        // The child dies at the chosen step. At the other steps raise gets 0, which sends no
        // signal, and the write goes on.
        if (child == 0) {
            (void)WriteAtomically(path, fresh, Durability::Process,
                                  [&](WriteStep step) { std::raise(step == fatal ? SIGKILL : 0); });
            // Reached only if the fatal step never came; the parent then sees a normal exit and
            // fails the test. _exit also skips the fixture's destructor, which would delete the
            // folder the parent still reads.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        // The new bytes may show only when the kill came at Replaced; a kill at another step must
        // leave "old". Comparing inside EXPECT_TRUE keeps 100,000 characters out of a failure
        // message.
        EXPECT_TRUE(ReadFile(path) == (fatal == WriteStep::Replaced ? fresh : "old"));
    }
}

TEST_F(StorageTest, AWriteThatDoesNotReadBackOrFillsTheDiskLeavesTheOldFile) {
    ASSERT_TRUE(Open().Store("hoard", Hoard{"Åse", 7}));

    EXPECT_FALSE(WriteAtomically(path, "new bytes", Durability::Process, [&](WriteStep step) {
        // The temporary file is changed behind the writer's back to text of the same length, so a
        // check of the size alone would not notice.
        if (step == WriteStep::Written) {
            WriteDataFile("hoard.gsv.tmp", "new bites");
        }
    }));
    // The lambda confines the limit to this one Store, so the checks below run with normal file
    // sizes again.
    const bool stored = [&] {
        const FullDisk full;
        return static_cast<bool>(Open().Store("hoard", Hoard{"Åse", 8}));
    }();

    EXPECT_FALSE(stored);
    // Neither failed write may leave a trace: the file and its last good copy both still hold 7,
    // not 8.
    EXPECT_EQ(Open().Load<Hoard>("hoard")->gold, 7);
    EXPECT_EQ(Open().LoadLastGood<Hoard>("hoard")->gold, 7);
    EXPECT_FALSE(MayExist(path + ".tmp"));
}

TEST_F(StorageTest, AWriteNeverGoesThroughALinkWhereItsTemporaryFileIsMade) {
    const std::string mine = WriteDataFile("mine", "mine");
    const std::string nowhere = dataDir + "/nowhere";
    // One link points to a file that exists and one to nothing. Writing through them would
    // overwrite the first target or create the second, which the last two checks rule out.
    for (const std::string& target : {mine, nowhere}) {
        SCOPED_TRACE(target);
        std::filesystem::create_symlink(target, path + ".tmp");
        ASSERT_TRUE(WriteAtomically(path, "new"));
        EXPECT_EQ(ReadFile(path), "new");
        EXPECT_FALSE(MayExist(path + ".tmp"));
    }
    EXPECT_EQ(ReadFile(mine), "mine");
    EXPECT_FALSE(MayExist(nowhere));
}

TEST_F(StorageTest, AnyFlippedByteAndAnyCutIsDetected) {
    ASSERT_TRUE(Open().Store("hoard", Hoard{"Åse", 7}));
    SaveFile file = Open();
    const std::string sound = *file.ReadRaw();
    for (std::size_t index = 0; index < sound.size(); ++index) {
        std::string flipped = sound;
        flipped[index] ^= 1;
        // Each index gives two damaged files: one with the lowest bit of that byte flipped, and
        // one cut to that many bytes. Index 0 cuts the file to nothing.
        for (const std::string& bytes : {flipped, sound.substr(0, index)}) {
            ASSERT_TRUE(file.WriteRaw(bytes));
            EXPECT_FALSE(file.Load<Hoard>("hoard")) << index;
            // Damaged encrypted bytes must not pass for a plain record either.
            EXPECT_FALSE(file.Load<Hoard>("hoard", Encryption::None)) << index;
        }
    }
}

TEST_F(StorageTest, AReadNeverMakesARecordUp) {
    EXPECT_FALSE(Open().Load<Hoard>("hoard"));
    ASSERT_TRUE(Open().Store("hoard", Hoard{"Åse", 7}));
    EXPECT_FALSE(Open().Load<Hoard>("other"));
    EXPECT_FALSE(Open("another password").Load<Hoard>("hoard"));
    EXPECT_FALSE(Open().Load<Hoard>("hoard", Encryption::None));

    // Brackets nested 100,000 deep, which would overflow the stack of a parser that recurses
    // without a limit.
    const std::string bottomless = R"({"hoard":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // After the deep nesting come a null record, text where gold needs a number, and an array
    // where the keys should be. Each must load as nothing rather than as a Hoard with default
    // values.
    for (const std::string& text : {bottomless, {R"({"hoard":null})"}, {R"({"hoard":{"gold":"x"}})"}, {"[]"}}) {
        WriteDataFile("hoard.gsv", text);
        EXPECT_FALSE(Open().Load<Hoard>("hoard", Encryption::None)) << text.substr(0, 30);
    }
}

TEST_F(StorageTest, StoringKeepsOtherKeysAndNeverRepeatsItsBytes) {
    ASSERT_TRUE(Open().Store("mine", Hoard{"Ingrid", 1}, Encryption::None));
    ASSERT_TRUE(Open().Store("yours", Hoard{"Leif", 2}));
    const std::string first = *ReadFile(path);
    ASSERT_TRUE(Open().Store("yours", Hoard{"Leif", 2}));

    // The same record stored again must still give different bytes.
    EXPECT_NE(*ReadFile(path), first);
    // "mine" was stored without encryption, but the later Store with a password rewrote the file,
    // and the name is no longer readable in it.
    EXPECT_FALSE(Contains(first, "Ingrid"));
    // A wrong password must not replace records it cannot read; "mine" is still Ingrid's at the
    // end.
    EXPECT_FALSE(Open("another password").Store("mine", Hoard{}));
    ASSERT_TRUE(Open().DeleteKey("yours"));
    EXPECT_FALSE(Open().Load<Hoard>("yours"));
    EXPECT_EQ(Open().Load<Hoard>("mine")->owner, "Ingrid");
}

TEST_F(StorageTest, TheLastGoodCopyEndsUpWithTheLatestWrite) {
    {
        // The block ends this object's life before the copy is read, so the test makes no claim
        // about the copy while the fifty writes are still going on.
        SaveFile file = Open();
        for (int gold = 1; gold <= 50; ++gold) {
            ASSERT_TRUE(file.Store("hoard", Hoard{"Åse", gold}));
        }
    }
    EXPECT_EQ(Open().LoadLastGood<Hoard>("hoard")->gold, 50);
}

TEST_F(StorageTest, AFileKeptAsideIsCopiedOncePerContentAndMovedOnlyWhenAsked) {
    WriteDataFile("hoard.gsv", "first");
    // A second launch that meets the same content gets the name of the existing copy, not a new
    // one.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(*CopyAside(path), path + ".bad-1");
    }
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_FALSE(MayExist(path + ".bad-2"));

    WriteDataFile("hoard.gsv", "second");
    EXPECT_EQ(*CopyAside(path), path + ".bad-2");
    // A move takes a new name even though .bad-2 already holds the same content.
    EXPECT_EQ(*MoveAside(path), path + ".bad-3");
    EXPECT_EQ(ReadFile(path + ".bad-1"), "first");
    EXPECT_EQ(ReadFile(path + ".bad-3"), "second");
    EXPECT_FALSE(MayExist(path));
    // With no file left at the path there is nothing to copy, and the result is empty.
    EXPECT_FALSE(CopyAside(path));
}

TEST_F(StorageTest, OneGameToADataFolder) {
    const std::string folder = dataDir + "/not/there/yet";
    {
        const Result<DataFolderLock> first = DataFolderLock::Take(folder);
        ASSERT_TRUE(first);
        // The first lock is still held here, so a second one is refused even within the same
        // process. It goes at the end of the block, and the folder can be taken again.
        EXPECT_TRUE(Contains(DataFolderLock::Take(folder).Error(), "already running"));
    }
    EXPECT_TRUE(DataFolderLock::Take(folder));
}

TEST_F(StorageTest, ADataFolderThatCannotBeMadeIsReportedWithTheSystemsReason) {
    using enum std::filesystem::perms;
    const std::string shut = dataDir + "/shut";
    std::filesystem::create_directory(shut);
    // Without write permission nothing can be created inside. Root would pass over that, hence
    // StrictPermissions below.
    std::filesystem::permissions(shut, owner_read | owner_exec);
    const std::string folder = shut + "/data";
    {
        const StrictPermissions strict;
        const Result<DataFolderLock> lock = DataFolderLock::Take(folder);
        EXPECT_EQ(lock ? "" : lock.Error(), "Cannot use the data folder " + folder + ": Permission denied");
    }
    std::filesystem::permissions(shut, owner_all);
}

TEST_F(StorageTest, PreferencesAndTheDeviceIdOutliveTheRun) {
    WriteDataFile("preferences.json", "{ torn");
    Services().Prefs().SetInt("kept", 3);
    Services().Prefs().SetInt("changed", 4);
    // Setting text under a key that held a number replaces the number, so after the restart GetInt
    // falls back to -1.
    Services().Prefs().SetString("changed", "ğü");
    Services().Prefs().SetInt("gone", 5);
    Services().Prefs().Delete("gone");
    Services().settings.lockStep = false;
    const std::string device = Services().DeviceId();

    RestartEngine();
    EXPECT_EQ(Services().Prefs().GetInt("kept"), 3);
    EXPECT_EQ(Services().Prefs().GetInt("changed", -1), -1);
    EXPECT_EQ(Services().Prefs().GetString("changed"), "ğü");
    EXPECT_FALSE(Services().Prefs().Has("gone"));
    EXPECT_EQ(Services().DeviceId(), device);
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(StorageTest, SettingsFilesFarLargerThanAnyTakeTheirDefaultsAndAreReplaced) {
    for (const char* name : {"preferences.json", "device.json", "notifications.json"}) {
        // Sparse, so that they cost no disk.
        std::filesystem::resize_file(WriteDataFile(name, ""), std::uintmax_t{1} << 40);
    }
    Services().settings.lockStep = false;
    EXPECT_FALSE(Services().Prefs().Has("kept"));
    EXPECT_FALSE(Services().Notifications().Find("back"));
    const std::string device = Services().DeviceId();
    EXPECT_EQ(device.size(), 32U);
    EXPECT_TRUE(WasLogged("preferences.json is ignored: it holds more than 1048576 bytes"));
    Services().Prefs().SetInt("kept", 3);
    ASSERT_TRUE(Services().Notifications().Schedule("back", "Come back", "", 60));

    // Only if the new values replaced the huge files can the next run find them.
    RestartEngine();
    EXPECT_EQ(Services().Prefs().GetInt("kept"), 3);
    EXPECT_TRUE(Services().Notifications().Find("back"));
    EXPECT_EQ(Services().DeviceId(), device);
}

} // namespace
} // namespace orsk
