#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Testing {

// A way in which opening a whole file fails for a reason that says nothing of what it holds.
struct FailingOpen {
    // Part of the error's text.
    std::string Error;
    // Runs the action while opening the file fails so.
    std::function<void(const std::filesystem::path& file, const std::function<void()>& action)> During;
};

// Without access to the file, which also holds for root (EACCES), and with no descriptor left in the process (EMFILE).
// Running out of memory (ENOMEM) and a failing device (EIO) come from tests/shim/FailOpens.cpp.
const std::vector<FailingOpen>& FailingOpens();

} // namespace Testing
