// gloamrun-content-check [CONTENT_DIR]: prints every fault of the content, and fails if there is one.

#include "check/ContentCheck.h"
#include "engine/assets/ContentFiles.h"

int main(int argumentCount, char** arguments)
{
    using namespace Gloamrun;

    if (argumentCount > 2 || (argumentCount == 2 && !std::filesystem::is_directory(arguments[1]))) {
        fmt::print(stderr, "usage: gloamrun-content-check [CONTENT_DIR]\n");
        return 2;
    }
    if (argumentCount == 2) {
        ContentFiles::UnmountAll();
        ContentFiles::Mount(ContentFiles::BuildFolder() / "baked");
        ContentFiles::Mount(arguments[1]);
    }

    const std::vector<std::string> findings = ContentCheck::Run();
    for (const std::string& finding : findings)
        fmt::print("{}\n", finding);
    fmt::print("Findings: {}\n", findings.size());
    return findings.empty() ? 0 : 1;
}
