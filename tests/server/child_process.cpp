/*
 * Starts a program with fork and exec, reads its standard output through a pipe, and ends it by
 * signal.
 */
#include "child_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(std::vector<std::string> command, int stopSignal, const passwd* user)
    : _stopSignal(stopSignal) {
    std::vector<char*> words;
    for (auto& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);
    int ends[2];
    // The close-on-exec flag keeps the pipe's ends out of executed programs; the copy that dup2
    // makes as standard output does not carry it.
    if (pipe2(ends, O_CLOEXEC) != 0 || (_pid = fork()) < 0) {
        throw std::runtime_error("Cannot start " + command[0]);
    }
    if (_pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        if (!user || (chdir("/") == 0 && setgid(user->pw_gid) == 0 && setuid(user->pw_uid) == 0)) {
            prctl(PR_SET_PDEATHSIG, stopSignal);
            execv(words[0], words.data());
        }
        // Leaves the forked child at once, without running the exit handlers and buffers it shares
        // with the test.
        _exit(127);
    }
    close(ends[1]);
    _output.reset(fdopen(ends[0], "r"));
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) {
        Finish(_stopSignal);
    }
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int character; (character = fgetc(_output.get())) != EOF && character != '\n';) {
        line += character;
    }
    return line;
}

std::string ChildProcess::ReadUrl() {
    const std::string line = ReadLine();
    return line.substr(line.find("http"));
}

void ChildProcess::Freeze() const {
    kill(_pid, SIGSTOP);
    // Its other threads work on for a moment after the signal is sent.
    waitpid(_pid, nullptr, WUNTRACED);
}

int ChildProcess::Finish(int signal) {
    if (_pid <= 0) {
        throw std::logic_error("The process has already ended");
    }
    kill(_pid, signal);
    int status = 0;
    waitpid(_pid, &status, 0);
    // Zero marks the process as reaped, so the destructor sends no signal to a number that the
    // system may have given away again.
    _pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
