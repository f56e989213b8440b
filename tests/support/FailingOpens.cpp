/*
 * Each way makes opening a file fail, runs the action and then puts back what it changed: the
 * file's permissions and the effective user, or the process's limit on descriptors.
 */
#include "support/FailingOpens.h"

#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

void WithoutAccess(const fs::path& file, const std::function<void()>& action)
{
    const fs::perms permissions = fs::status(file).permissions();
    fs::permissions(file, fs::perms::none);
    // Permissions do not bind root.
    const uid_t user = geteuid();
    if (seteuid(user == 0 ? Nobody : user) != 0)
        throw std::runtime_error("cannot become another user");
    action();
    // The user comes back before the permissions, since Nobody may not change those of a file that
    // it does not own.
    if (seteuid(user) != 0)
        throw std::runtime_error("cannot become the user again");
    fs::permissions(file, permissions);
}

void WithoutDescriptors(const fs::path&, const std::function<void()>& action)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // The lowest free number; no open may give that one or any above it.
    const int lowestFree = dup(STDERR_FILENO);
    close(lowestFree);
    // The limit is one above the highest number allowed: with 0 to 4 in use it becomes 5. The hard
    // limit stays, as an ordinary user could not raise it again.
    const rlimit none{static_cast<rlim_t>(lowestFree), limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    action();
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

const std::vector<FailingOpen>& FailingOpens()
{
    static const std::vector<FailingOpen> ways = {{"Permission denied", WithoutAccess},
                                                  {"Too many open files", WithoutDescriptors}};
    return ways;
}

} // namespace Testing
