/*
 * Checks that saved progress and preferences survive bad files, failed writes and killed
 * processes. Keys are stored with their type, and the tests read the files back both through
 * SaveFile and as plain text. Faults are brought about by the system: directories in the place of
 * files, read-only folders, limits on file size and kill signals. Those that would harm the test
 * itself happen in a child process, and the parent then looks at what is left on disk.
 */
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

// The name is written to the file as the type of the value, and fields that a file leaves out keep
// the defaults given here.
struct StoredLift {
    Vec3 end{0};
    float speed = 3;

    static void Describe(Type<StoredLift>& type) { REFLECT(type, end, speed); }
};

namespace {

using StorageTest = EngineTest;
constexpr const char* progress = "Progress.es3";

/// Makes this thread obey the mode bits of files, as root does not. Without root's powers it changes nothing.
void ObeyModeBits() {
    // Zero as the process means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    ASSERT_EQ(syscall(SYS_capget, &header, powers.data()), 0);
    for (const int power : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
        // The powers lie in words of 32 bits: the division picks the word and the remainder the
        // bit. Just the effective set is reduced, which is the one the kernel checks.
        powers[power / 32].effective &= ~(1u << power % 32);
    }
    ASSERT_EQ(syscall(SYS_capset, &header, powers.data()), 0);
}

TEST_F(StorageTest, AFileKeepsItsOrderAndItsTypes) {
    SaveFile file;
    file.Set("Wind2", 45.f);
    file.Set("Gone", 1);
    file.Set("Lifts", std::vector<StoredLift>{{{4, 0, 0}}});
    file.Set("Wind2", 90.f);
    file.Erase("Gone");
    EXPECT_TRUE(file.Holds<std::vector<StoredLift>>("Lifts"));
    file.Write("MyMaps/a.es3");
    // Wind2 keeps its first place although it was set again after Lifts, and the erased key leaves
    // no trace.
    EXPECT_EQ(Value::Parse(Files::Read("MyMaps/a.es3")).Dump(),
              R"({"Wind2": {"type": "float", "value": 90}, )"
              R"("Lifts": {"type": "StoredLift[]", "value": [{"end": [4, 0, 0], "speed": 3}]}})");

    file = SaveFile::Parse(R"({"Lift": {"type": "StoredLift", "value": {"end": [1, 2, 0], "newer": 1}}})");
    // The unknown "newer" is passed over and the missing speed is 3, so files of another form of
    // the type can still be read.
    EXPECT_EQ(file.Get<StoredLift>("Lift").speed, 3);
    EXPECT_EQ(file.Get("Missing", 7), 7);
    EXPECT_THAT(ErrorOf([&] { file.Get<float>("Lift"); }), HasSubstr("Lift: it holds StoredLift, not float"));
}

TEST_F(StorageTest, AStrangersBadFileIsRefusedAndLeftAlone) {
    // In turn: nothing, no object, an entry that is no object, one without a type, nesting deep
    // enough to exhaust a recursive reader, and valid JSON that is two bytes over the limit.
    for (const std::string& bytes :
         {std::string(), std::string("[]"), std::string(R"({"a": 1})"), std::string(R"({"a": {"value": 1}})"),
          std::string(100000, '['), "{}" + std::string(SaveFile::sizeLimit, ' ')}) {
        Files::Write("map.es3", bytes);
        EXPECT_THAT(ErrorOf([] { SaveFile::Read("map.es3"); }), HasSubstr("map.es3: "))
            << bytes.substr(0, 20);
        EXPECT_TRUE(Files::Exists("map.es3"));
    }
}

TEST_F(StorageTest, DamagedProgressIsSetAsideAndTheRestSurvives) {
    Files::Write(progress, "{ torn");
    // The save succeeds although the old file cannot be read: that file is moved out of the way,
    // not written over.
    EXPECT_TRUE(SaveFile::Save("Level", 4, progress));
    EXPECT_TRUE(Logged("set aside"));
    EXPECT_EQ(Files::Read("Progress.es3.damaged"), "{ torn");

    const std::string damaged =
        R"({"Level": {"type": "int", "value": 4}, "Leaves": {"type": "int", "value": "many"}})";
    Files::Write(progress, damaged);
    // This file can be read but for one entry. That entry gives way to the default, the file is
    // copied aside as it was, and Level is kept.
    EXPECT_EQ(SaveFile::Load("Leaves", progress, 2), 2);
    EXPECT_TRUE(Logged("set aside"));
    EXPECT_EQ(Files::Read("Progress.es3.copy.damaged"), damaged);
    EXPECT_FALSE(SaveFile::KeyExists("Leaves", progress));
    EXPECT_EQ(SaveFile::Load<int>("Level", progress), 4);
}

TEST_F(StorageTest, AFailedWriteSaysSo) {
    // A directory in the place of the file makes the write fail even for root, whom mode bits
    // would not stop.
    std::filesystem::create_directory(Files::Resolve(progress));
    std::filesystem::create_directory(Files::Resolve(Preferences::path));
    EXPECT_FALSE(SaveFile::Save("Level", 4, progress));
    EXPECT_THROW(SaveFile().Write(progress), FileError);
    Preferences::SetInt("Haptic", 0);
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(Files::Resolve(Preferences::path));
    Restart();
    // The value that could not be saved stayed in memory, and was written once the way was free.
    EXPECT_EQ(Preferences::GetInt("Haptic", 1), 0);
}

TEST_F(StorageTest, AReadOnlyFolderRefusesEveryWriteAndKeepsTheFiles) {
    ASSERT_TRUE(SaveFile::Save("Level", 4, progress));
    Preferences::SetInt("Haptic", 0);
    ASSERT_TRUE(Preferences::Save());
    Files::Write("MyMaps/a.es3", "{}");
    const Path folder = Files::Resolve(".");
    for (const Path& inside : {folder, folder / "MyMaps"}) {
        std::filesystem::permissions(inside, std::filesystem::perms(0555));
    }
    const auto saveInto = [] {
        // Runs in the child process, so the parent keeps its powers.
        ObeyModeBits();
        const int failedBefore = App().failedSaves;
        Preferences::SetInt("Haptic", 1);
        const bool isAnySaved = SaveFile::Save("Level", 5, progress) || Preferences::Save() ||
                                SaveFile::Save("Level", 5, "New.es3");
        const bool isDraftWritten = ErrorOf([] { Files::Write("MyMaps/a.es3", R"({"a": 1})"); }).empty();
        // Exits with 0 when nothing was written and three saves were counted as failed. The draft
        // is not counted, as it reports by an exception.
        _exit(isAnySaved || isDraftWritten || App().failedSaves != failedBefore + 3);
    };
    EXPECT_EXIT(saveInto(), testing::ExitedWithCode(0), "");
    for (const Path& inside : {folder, folder / "MyMaps"}) {
        std::filesystem::permissions(inside, std::filesystem::perms(0755));
    }
    EXPECT_EQ(SaveFile::Load<int>("Level", progress), 4);
    EXPECT_EQ(Files::Read("MyMaps/a.es3"), "{}");
    EXPECT_FALSE(Files::Exists("New.es3"));
    // The progress, the preferences and MyMaps: no half-written file has been left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Haptic", 1), 0);
}

TEST_F(StorageTest, ProgressSurvivesAProcessKilledInMidWrite) {
    ASSERT_TRUE(SaveFile::Save("Level", 4, progress));
    const auto dieAfterSomeBytes = [] {
        const rlimit limit{4096, 4096};
        // Writing beyond 4096 bytes raises SIGXFSZ, and the handler turns it into a kill that
        // leaves no chance to tidy up. The old file has to be whole at that moment.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        SaveFile::Save("Long", std::string(100000, 'x'), progress);
    };
    EXPECT_EXIT(dieAfterSomeBytes(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(SaveFile::Read(progress).Keys(), testing::ElementsAre("Level"));
    EXPECT_EQ(SaveFile::Load<int>("Level", progress), 4);
}

TEST_F(StorageTest, KillsAtRandomMomentsOfSavingLeaveAWholeFile) {
    const auto save = [](int round) {
        SaveFile file;
        file.Set("Round", round);
        // The length repeats the round, 50,007 for round 7, so a file mixed from two rounds would
        // give itself away.
        file.Set("Filler", std::string(50'000 + round, 'x'));
        file.Write(progress);
    };
    // Without this, a writer killed before its first save would leave nothing to read.
    save(0);
    RandomStream random;
    for (int kills = 0; kills < 200; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Runs in the child alone, where fork returned 0, and goes on until the kill.
        for (int round = 1; writer == 0; ++round) {
            save(round);
        }
        usleep(random.Index(4000));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that it cannot change the file while it is
        // read.
        waitpid(writer, nullptr, 0);
        const SaveFile file = SaveFile::Read(progress);
        ASSERT_EQ(file.Get<std::string>("Filler").size(), 50'000 + file.Get<int>("Round"));
    }
}

TEST_F(StorageTest, AFullDiskIsReportedAndCostsNothing) {
    ASSERT_TRUE(SaveFile::Save("Level", 4, progress));
    const auto saveWithoutRoom = [] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // With the signal ignored the write returns an error instead, much as on a full disk. The
        // exit code is what Save returned, and so has to be false.
        std::signal(SIGXFSZ, SIG_IGN);
        _exit(SaveFile::Save("Long", std::string(100000, 'x'), progress));
    };
    EXPECT_EXIT(saveWithoutRoom(), testing::ExitedWithCode(false), "");
    EXPECT_THAT(SaveFile::Read(progress).Keys(), testing::ElementsAre("Level"));
}

TEST_F(StorageTest, PreferencesAreWrittenSoonButSeldom) {
    int writes = 0;
    const auto dragFor = [&](int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            Preferences::SetFloat("Volume", Preferences::GetFloat("Volume") + step);
            Frames(1);
            // Removing the file tells whether it was there, so this counts the writes since the
            // last frame.
            writes += std::filesystem::remove(Files::Resolve(Preferences::path));
        }
    };
    dragFor(60, 0.01f);
    EXPECT_EQ(writes, 1);
    dragFor(300, 0);
    // The second write brings the rest of the first drag. Setting the same value for 300 frames
    // causes no more.
    EXPECT_EQ(writes, 2);

    Preferences::SetString("Template", "空白");
    Restart();
    // The file was removed above, so the restart has to write Volume again along with Template,
    // not just what changed last.
    EXPECT_NEAR(Preferences::GetFloat("Volume"), 0.6, 0.001);
    EXPECT_EQ(Preferences::GetString("Template"), "空白");
    // Template holds a string, so asking for an int gives the default.
    EXPECT_EQ(Preferences::GetInt("Template", 5), 5);
}

}  // namespace
