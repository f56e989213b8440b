// Makes the opening of one file fail, as a device, the kernel or a crowded process can, for tests and trials of files
// that cannot be read. Preloaded into a program (LD_PRELOAD=fail-opens.so), it fails each open of a path that ends in
// FAIL_OPENS_PATH with the error FAIL_OPENS_ERROR (EIO, EACCES, ENOMEM, EMFILE or a number; EIO if not given), the
// first FAIL_OPENS_TIMES times (every time if not given). The program may change this with FailOpens.

#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

constexpr int Always = -1;

// Plain data, so that it is set before the program's first open, whatever order things are made in.
std::mutex s_Lock;
char s_PathEnd[4096];
int s_Error = EIO;
int s_Times = 0;

void Arm(const char* pathEnd, int error, int times)
{
    const std::scoped_lock lock(s_Lock);
    std::snprintf(s_PathEnd, sizeof s_PathEnd, "%s", pathEnd);
    s_Error = error;
    s_Times = times < 0 ? Always : times;
}

// The error to fail this open with, or 0.
int FailureFor(const char* path)
{
    const std::scoped_lock lock(s_Lock);
    const size_t length = path ? std::strlen(path) : 0;
    const size_t endLength = std::strlen(s_PathEnd);
    if (s_Times == 0 || endLength == 0 || length < endLength || std::strcmp(path + length - endLength, s_PathEnd) != 0)
        return 0;
    if (s_Times != Always)
        --s_Times;
    return s_Error;
}

int ErrorNamed(const char* name)
{
    for (const auto& [known, number] :
         {std::pair{"EIO", EIO}, {"EACCES", EACCES}, {"ENOMEM", ENOMEM}, {"EMFILE", EMFILE}})
        if (std::strcmp(name, known) == 0)
            return number;
    return std::atoi(name);
}

using OpenFunction = int (*)(const char*, int, ...);
using FopenFunction = FILE* (*)(const char*, const char*);

int Open(OpenFunction next, const char* path, int flags, va_list rest)
{
    const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? va_arg(rest, mode_t) : 0;
    if (const int error = FailureFor(path)) {
        errno = error;
        return -1;
    }
    return next(path, flags, mode);
}

FILE* Fopen(FopenFunction next, const char* path, const char* mode)
{
    if (const int error = FailureFor(path)) {
        errno = error;
        return nullptr;
    }
    return next(path, mode);
}

[[gnu::constructor]] void ReadEnvironment()
{
    const char* path = std::getenv("FAIL_OPENS_PATH");
    const char* error = std::getenv("FAIL_OPENS_ERROR");
    const char* times = std::getenv("FAIL_OPENS_TIMES");
    if (path)
        Arm(path, error ? ErrorNamed(error) : EIO, times ? std::atoi(times) : Always);
}

} // namespace

extern "C" {

// Fails the next `times` opens of a path that ends in `pathEnd` with `error`, or every one for a negative `times`.
void FailOpens(const char* pathEnd, int error, int times)
{
    Arm(pathEnd, error, times);
}

int open(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    va_list rest;
    va_start(rest, flags);
    const int result = Open(next, path, flags, rest);
    va_end(rest);
    return result;
}

int open64(const char* path, int flags, ...)
{
    static const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open64"));
    va_list rest;
    va_start(rest, flags);
    const int result = Open(next, path, flags, rest);
    va_end(rest);
    return result;
}

// The C library opens its streams' files without going through open.
FILE* fopen(const char* path, const char* mode)
{
    static const auto next = reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, "fopen"));
    return Fopen(next, path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    static const auto next = reinterpret_cast<FopenFunction>(dlsym(RTLD_NEXT, "fopen64"));
    return Fopen(next, path, mode);
}

} // extern "C"
