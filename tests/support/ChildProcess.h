#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Testing {

// Another program, run for a test. It is killed with this object, or with the test's process should that crash.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    // These wait for the program's standard output. A line is empty once that has ended.
    std::string ReadLine();
    std::string ReadToEnd();

private:
    pid_t m_Id;
    std::FILE* m_Output;
};

} // namespace Testing
