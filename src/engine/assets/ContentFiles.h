#pragma once

#include "engine/data/Json.h"

#include <filesystem>

namespace Engine {

// One file of the game's content. "screens/Dialog/TipDialog.json" has the address "Dialog/TipDialog" and the labels
// "screens" and "Dialog".
struct ContentFile {
    // The path below its content folder, which error messages use.
    std::string Name;
    std::string Address;
    std::filesystem::path Path;

    // Labels ignore case.
    bool HasLabel(std::string_view label) const;

    // Both throw `DataError`.
    std::string ReadAll() const;
    Json ReadJson() const;
};

// The index of all content. Addresses are only ever looked up in it, so none can name a file elsewhere.
class ContentFiles {
public:
    // The folder above the running program's, which holds "content" and "baked". Those two are mounted from the start.
    static std::filesystem::path BuildFolder();

    // Adds the files of a content folder; each hides an earlier one with the same address and extension.
    static void Mount(const std::filesystem::path& folder);
    static void UnmountAll();

    // The extension includes its dot. `Find` gives null for a missing file, `Require` throws `DataError`.
    static const ContentFile* Find(std::string_view address, std::string_view extension);
    static const ContentFile& Require(std::string_view address, std::string_view extension);

    // The files that have all the labels, sorted by address.
    static std::vector<const ContentFile*> WithLabels(const std::vector<std::string>& labels,
                                                      std::string_view extension);
};

} // namespace Engine
