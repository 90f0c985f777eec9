#pragma once

#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

/// A real engine without a window, on an empty data folder, with the game's assets and the tests' own.
/// An exception that a component lets out fails the test, unless the test takes it with `TakeFailures`.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameTime = drive::Driver::frameTime;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another on the same data folder.
    void Restart();

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Runs a script of the driver (docs/driver.md), and returns what it prints. A line that fails throws,
    /// which fails the test.
    std::string Drive(std::string_view script);

    /// An object from JSON in the form of a template file.
    engine::SceneObject& Build(std::string_view json);

    /// Whether a line logged since the last call contains the text.
    [[nodiscard]] bool Logged(std::string_view text);
    int TakeFailures();

private:
    void StartRun();

    engine::TemporaryFolder _data;
    std::string _printed;
    drive::Driver _driver;
    std::optional<engine::Engine> _engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return engine::Distance(engine::Vec2(arg), engine::Vec2(expected)) <= tolerance;
}

/// The message of the exception that `call` throws; empty where it throws none.
std::string ErrorOf(const std::function<void()>& call);

namespace glm {
void PrintTo(const engine::Vec2& v, std::ostream* out);
void PrintTo(const engine::Vec3& v, std::ostream* out);
}  // namespace glm

namespace engine {
void PrintTo(const Value& value, std::ostream* out);
}
