#pragma once

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

struct passwd;

/// A program that a test started. It does not outlive this object, nor the test's process.
class ChildProcess {
public:
    /// `stopSignal` is what ends it; `user`, when given, is whom it runs as.
    ChildProcess(std::vector<std::string> command, int stopSignal, const passwd* user = nullptr);
    ~ChildProcess();

    /// Waits for the next line of its standard output; empty at the end.
    std::string ReadLine();
    /// Waits for the line with which a server says where it listens, and gives that address.
    std::string ReadUrl();

    /// Stops it where it is, so that it answers nothing until it is thawed or killed.
    void Freeze() const;
    void Thaw() const { kill(_pid, SIGCONT); }

    /// Waits for its end, after sending a signal if one is given. Gives the exit code, or -1 when it was
    /// killed.
    int Finish(int signal = 0);

private:
    pid_t _pid;
    int _stopSignal;
    std::unique_ptr<FILE, int (*)(FILE*)> _output{nullptr, fclose};
};
