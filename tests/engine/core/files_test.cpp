/*
 * Checks the file store by writing, listing, reading back and setting aside files in the data
 * folder.
 */
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DataFolder = EngineTest;

TEST_F(DataFolder, FilesAreReplacedWholeAndSetAsideWithoutLoss) {
    Files::Write("maps/地图.json", "a longer first version");
    // This text is shorter than the one before, so a write over the old bytes would leave a tail
    // that the read below shows.
    Files::Write("maps/地图.json", "first");
    Restart();
    EXPECT_THAT(Files::List("maps", ""), testing::ElementsAre("地图.json"));

    const Path first = Files::SetAside("maps/地图.json");
    Files::Write("maps/地图.json", "second");
    // The same name is set aside twice, so the two returned paths must differ or "first" would be
    // lost.
    const Path second = Files::SetAside("maps/地图.json");
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(second), "second");
    EXPECT_THAT(Files::List("maps", ".json"), testing::IsEmpty());
}

TEST_F(DataFolder, FailuresNameTheFile) {
    Files::Write("plain", "");
    EXPECT_THAT(ErrorOf([] { Files::Read("missing"); }), testing::HasSubstr("missing"));
    // "plain" is a file and so cannot hold "below".
    EXPECT_THROW(Files::Write("plain/below", ""), FileError);
    EXPECT_FALSE(Assets::Exists("../assets/scenes/index.json"));
    EXPECT_FALSE(Assets::Exists(Files::Resolve("plain").native()));
}

}  // namespace
}  // namespace engine
