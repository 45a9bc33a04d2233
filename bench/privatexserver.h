/*
 * Starts Xvfb in a forked child, telling it through -displayfd to write its display number to a
 * pipe, and reads that number digit by digit in the constructor; the destructor sends SIGTERM and
 * reaps the child. display() is left empty if the pipe, the fork or the exec fails, or no number
 * arrives.
 */
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// A private Xvfb for the whole run: it tells its display number on a pipe once it accepts clients.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        int announce[2];
        if (::pipe(announce) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(announce[0]);
            const std::string fd = std::to_string(announce[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                     "tcp", "-noreset", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(announce[1]);
        std::string number;
        pollfd wait{announce[0], POLLIN, 0};
        char c = 0;
        // Stops at the newline, at end of file when the child exits or fails to exec, or after 20
        // seconds with nothing to read; only a nonempty number ended by a newline is kept.
        while (m_pid > 0 && ::poll(&wait, 1, 20000) == 1 && ::read(announce[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(announce[0]);
        if (c == '\n' && !number.empty())
            m_display = ":" + number;
    }
    ~PrivateXServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // Empty when no server runs.
    const std::string &display() const { return m_display; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
