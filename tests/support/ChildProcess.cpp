/*
 * Starts a program by fork and exec and brings its standard output back through a pipe, which the
 * read methods take byte by byte.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    arguments.push_back(nullptr);

    // Both ends close on exec, so the program keeps just the copy that dup2 makes.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_Id = fork()) < 0)
        throw std::runtime_error("Cannot start " + command.front());
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open here, a read would never meet the end of the output.
    close(ends[1]);
    m_Output = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess()
{
    // Killed first, so that the wait is short.
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
    std::fclose(m_Output);
}

std::string ChildProcess::ReadLine()
{
    std::string line;
    for (int byte; (byte = std::fgetc(m_Output)) != EOF && byte != '\n';)
        line += static_cast<char>(byte);
    return line;
}

std::string ChildProcess::ReadToEnd()
{
    std::string output;
    for (int byte; (byte = std::fgetc(m_Output)) != EOF;)
        output += static_cast<char>(byte);
    return output;
}

} // namespace Testing
