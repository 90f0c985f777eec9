#include "fuzz/subjects.h"

#include <arpa/inet.h>
#include <unistd.h>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/temporary_folder.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/core/save_data_constance.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"
#include "server/server.h"

namespace fuzz {
namespace {

/// A run of the game on a data folder of its own, not yet booted.
struct Game {
    TemporaryFolder data;
    Launch launch;
    Engine* engine;
    drive::Driver driver{[this] { engine->Frame(drive::Driver::frameTime); }, [](std::string_view) {}};

    Game() {
        launch.settings = {data.GetPath(), Assets::ProgramFolders(true)};
        engine = &launch.Start();
    }
};

/// The input is a map file: it is loaded, drawn, played, and returned to.
class Maps : public Subject {
public:
    void Feed(const std::string& input) override {
        if (_fed++ % inputsForEachRun == 0) {
            _game.emplace().driver.Run("scene 0\nscene 33\nframes 2");
        }
        Files::Write(MapPaths::Draft("fuzz"), input);
        if (!EditMap::Instance().Saver().Load(MapPaths::Draft("fuzz"))) {
            return;
        }
        EditUI::Instance().SetMapName("fuzz");
        _game->driver.Run(R"(until SaveMap._isLoading == false 60
                             call EditMap.SwitchEditOrRun
                             key down D
                             frames 20)");
        Service<Display>().Compose();
        _game->driver.Run(R"(key up D
                             call EditMap.SwitchEditOrRun
                             until SaveMap._isLoading == false 60
                             frames 1)");
    }

private:
    static constexpr int inputsForEachRun = 200;
    std::optional<Game> _game;
    int _fed = 0;
};

/// The input is both the progress file and the preferences, whose keys differ.
class Saves : public Subject {
public:
    void Feed(const std::string& input) override {
        Game game;
        Files::Write(SaveDataConstance::SaveDataFileName, input);
        Files::Write(Preferences::path, input);
        game.driver.Run(R"(clock "2030-01-01 12:00:00"
                           scene 0
                           scene Home
                           frames 3
                           scene LevelSelect
                           frames 2
                           scene Level1
                           frames 3)");
    }
};

/// The input is all that a client sends on one connection.
class Requests : public Subject {
public:
    Requests() { _token = Between(Exchange(SignUp()), R"("token":")", "\""); }

    void Feed(const std::string& input) override {
        // These stand for what a stranger would have learnt from earlier answers, or would have counted.
        std::string request = Replaced(Replaced(input, "$TOKEN", _token), "$ID", _mapId);
        const size_t body = request.find("\r\n\r\n");
        request = Replaced(request, "$LENGTH",
                           std::to_string(body == request.npos ? 0 : request.size() - body - 4));
        const std::string answer = Exchange(request);
        if (answer.starts_with("HTTP/1.1 5")) {
            throw std::runtime_error(answer);
        }
        if (answer.starts_with("HTTP/1.1 201") && answer.find("fileUrl") != answer.npos) {
            _mapId = Between(answer, R"("objectId":")", "\"");
        }
        if (Exchange("GET /health HTTP/1.1\r\n\r\n").find("200") == std::string::npos) {
            throw std::runtime_error("the server no longer answers");
        }
    }

private:
    static std::string SignUp() {
        const std::string_view body = R"({"username":"fuzzer","password":"long enough"})";
        return fmt::format("POST /accounts HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    }

    static std::string Between(const std::string& text, std::string_view before, std::string_view after) {
        const size_t start = text.find(before);
        if (start == text.npos) {
            throw std::runtime_error("unexpected answer: " + text);
        }
        const std::string rest = text.substr(start + before.size());
        return rest.substr(0, rest.find(after));
    }

    static std::string Replaced(std::string text, std::string_view mark, std::string_view value) {
        const size_t place = text.find(mark);
        return place == text.npos ? text : text.replace(place, mark.size(), value);
    }

    std::string Exchange(const std::string& request) const {
        const std::string url = _server.Url();
        const sockaddr_in address{
            AF_INET, htons(std::stoi(url.substr(url.rfind(':') + 1))), {htonl(INADDR_LOOPBACK)}};
        const int line = socket(AF_INET, SOCK_STREAM, 0);
        // A reset leaves no port waiting, of which there would soon be none left.
        const linger reset{1, 0};
        setsockopt(line, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        std::string answer;
        if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            send(line, request.data(), request.size(), MSG_NOSIGNAL);
            shutdown(line, SHUT_WR);
            char buffer[4096];
            for (ssize_t count; (count = read(line, buffer, sizeof buffer)) > 0;) {
                answer.append(buffer, count);
            }
        }
        close(line);
        return answer;
    }

    TemporaryFolder _data;
    server::Server _server{{.dataFolder = _data.GetPath()}};
    std::string _token;
    std::string _mapId;
};

/// The input is a packet. Runs take turns at being a server with a hostile client, and the other way round.
class Packets : public Subject {
public:
    void Feed(const std::string& input) override {
        if (_fed++ % inputsForEachRun == 0) {
            Connect(_fed / inputsForEachRun % 2 == 0);
        }
        Send(input);
    }

private:
    static constexpr int inputsForEachRun = 20;

    void Connect(bool gameIsServer) {
        using Side = Transport::Side;
        _game.emplace();
        _stranger.emplace(Side::Server, "127.0.0.1", 0);
        Service<NetworkLaunch>() = {gameIsServer, "127.0.0.1", gameIsServer ? 0 : _stranger->Port()};
        _game->driver.Run("scene 0\nscene NetworkedPlayers\nframes 2");
        if (gameIsServer) {
            _stranger.emplace(Side::Client, "127.0.0.1", FindFirst<NetworkManager>()->port);
        }
        while (!_stranger->Receive()) {
            _game->driver.Frames(1);
        }
        if (gameIsServer) {
            Send(R"(["join"])");
        } else {
            Send(R"(["spawn",1,"NetMarker",[7,1],false])");
            Send(R"(["spawn",2,"NetworkedDrop",[0,1],false])");
        }
    }

    void Send(std::string_view packet) {
        _stranger->Send(1, packet);
        _stranger->Flush();
        _game->driver.Run("frames 3");
        while (_stranger->Receive()) {
        }
    }

    std::optional<Game> _game;
    std::optional<Transport> _stranger;
    int _fed = 0;
};

}  // namespace

std::unique_ptr<Subject> MakeSubject(std::string_view kind) {
    if (kind == "maps") {
        return std::make_unique<Maps>();
    }
    if (kind == "saves") {
        return std::make_unique<Saves>();
    }
    if (kind == "requests") {
        return std::make_unique<Requests>();
    }
    if (kind == "packets") {
        return std::make_unique<Packets>();
    }
    throw std::invalid_argument("the kinds are maps, saves, requests and packets");
}

}  // namespace fuzz
