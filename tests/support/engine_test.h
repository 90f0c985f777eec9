#pragma once

#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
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

    /// Ends the run and begins another on the same data folder, or on that of the named further device.
    void Restart(const std::string& device = "");

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Runs a script of the driver (docs/driver.md), and returns what it prints. A line that fails throws,
    /// which fails the test.
    std::string Drive(std::string_view script);

    /// Runs frames until the task ends, and gives its result or lets out its exception.
    template <class T>
    T Await(engine::Task<T> task) {
        bool done = false;
        engine::StartDetached(Watch(task, done));
        while (!done) {
            Frames(1);
        }
        return task.await_resume();
    }

    /// An object from JSON in the form of a template file.
    engine::SceneObject& Build(std::string_view json);

    /// Whether a line logged since the last call contains the text.
    [[nodiscard]] bool Logged(std::string_view text);
    int TakeFailures();

private:
    /// Waits for the task's end, and leaves its outcome in it.
    template <class T>
    static engine::Task<> Watch(engine::Task<T>& task, bool& done) {
        struct End : std::suspend_always {
            engine::Task<T>* task;
            auto await_suspend(std::coroutine_handle<> self) { return task->await_suspend(self); }
        } end{{}, &task};
        co_await end;
        done = true;
    }

    void StartRun(const std::string& device = "");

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
