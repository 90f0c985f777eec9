/*
 * Runs a real engine frame by frame for the tests. Whatever waits does so through `Frames`, and
 * each run is checked at its end for failures that no test has taken.
 */
#include "support/engine_test.h"

#include "engine/core/assets.h"
#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/net/pacing.h"

using namespace engine;

EngineTest::EngineTest()
    : _driver([this] { Frames(1); }, [this](std::string_view line) { _printed.append(line) += '\n'; }) {
    Log::SetPrintedLevel(Log::Level::Warning);
    StartRun();
}

EngineTest::~EngineTest() {
    EXPECT_EQ(Service<Failures>().count, 0) << Service<Failures>().last;
}

void EngineTest::StartRun(const std::string& device) {
    // Each named device has a subfolder, so devices keep separate data within one temporary
    // folder.
    _engine.emplace(Engine::Settings{device.empty() ? _data.GetPath() : _data.GetPath() / device,
                                     Assets::ProgramFolders(true)});
}

void EngineTest::Restart(const std::string& device) {
    // The count belongs to the run, so it must be read before the engine goes.
    EXPECT_EQ(Service<Failures>().count, 0) << Service<Failures>().last;
    _engine.reset();
    StartRun(device);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        WaitForNetwork(frameTime);
        _engine->Frame(frameTime);
    }
}

void EngineTest::Wait(double seconds) {
    Frames(RoundToInt(seconds / frameTime));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last, so even zero seconds give
    // it one chance.
    for (int left = RoundToInt(seconds / frameTime); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Frames(1);
    }
    return true;
}

std::string EngineTest::Drive(std::string_view script) {
    // Keeps the output of earlier scripts out of the result.
    _printed.clear();
    _driver.Run(script);
    return _printed;
}

SceneObject& EngineTest::Build(std::string_view json) {
    return InstantiateData(Value::Parse(json), "test.json");
}

bool EngineTest::Logged(std::string_view text) {
    return _driver.Logged(text);
}

int EngineTest::TakeFailures() {
    // Setting the count to zero lets a test expect failures without failing at its end.
    return std::exchange(Service<Failures>().count, 0);
}

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// It stands in `glm` because the test library finds `PrintTo` in the namespace of the value's
// type.
void glm::PrintTo(const Vec2& v, std::ostream* out) {
    PrintTo(ToValue(v), out);
}

void glm::PrintTo(const Vec3& v, std::ostream* out) {
    PrintTo(ToValue(v), out);
}

void engine::PrintTo(const Value& value, std::ostream* out) {
    *out << value.Dump();
}
