// gloamrun-content-check [--items] [CONTENT_DIR]: prints every fault of the content, and fails if there is one. With
// --items it lists the item catalogue instead, one item a line by its label, for authors looking for an id.

#include "check/ContentCheck.h"
#include "config/ConfigDocument.h"
#include "config/store/ItemDatabase.h"
#include "engine/assets/ContentFiles.h"

namespace {

int ListItems()
{
    using namespace Gloamrun;

    const auto files = ConfigDocument::FilesOfSet("Common");
    const auto found = files.find("ItemDatabase");
    if (found == files.end()) {
        fmt::print(stderr, "there is no item catalogue\n");
        return 1;
    }
    const auto items = std::static_pointer_cast<ItemDatabase>(ConfigDocument(found->first, found->second).Read());
    for (const auto& item : items->ItemConfigs)
        fmt::print("{}\n", item->GetLabel());
    return 0;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    using namespace Gloamrun;

    std::vector<std::string_view> words(arguments + 1, arguments + argumentCount);
    const bool listsItems = !words.empty() && words.front() == "--items";
    if (listsItems)
        words.erase(words.begin());
    if (words.size() > 1 || (words.size() == 1 && !std::filesystem::is_directory(words.front()))) {
        fmt::print(stderr, "usage: gloamrun-content-check [--items] [CONTENT_DIR]\n");
        return 2;
    }
    if (words.size() == 1) {
        ContentFiles::UnmountAll();
        ContentFiles::Mount(ContentFiles::BuildFolder() / "baked");
        ContentFiles::Mount(std::filesystem::path(words.front()));
    }
    if (listsItems)
        return ListItems();

    const std::vector<std::string> findings = ContentCheck::Run();
    for (const std::string& finding : findings)
        fmt::print("{}\n", finding);
    fmt::print("Findings: {}\n", findings.size());
    return findings.empty() ? 0 : 1;
}
