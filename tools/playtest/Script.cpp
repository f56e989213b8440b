/*
 * Reads a script file into one flat list of steps, putting the lines of each included file where
 * its include stands. Step names are looked up while reading, before any step is run.
 */
#include "Script.h"

#include "Vocabulary.h"
#include "engine/core/Files.h"

#include <sstream>

namespace Playtest {

namespace {

constexpr int DeepestInclude = 8;

// Recursion keeps the order: an included file's lines are appended before the next line here is
// read.
void AppendFile(std::vector<ScriptLine>& script, const std::filesystem::path& file, int depth)
{
    // The first file has depth 0, so eight nested includes pass and the ninth fails. This is what
    // ends a cycle.
    if (depth > DeepestInclude)
        Fail("{} includes itself", file.string());

    std::istringstream stream(Engine::Files::Read(file));
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Blank lines are counted too, so the number matches the file as an editor shows it.
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        try {
            Words words = Words::Split(text);
            if (words.TakeIf("include")) {
                AppendFile(script, file.parent_path() / words.Take(), depth + 1);
                words.RequireEnd();
            } else if (!words.IsEmpty()) {
                // Called only so that an unknown name fails here. Peek leaves the name in the
                // words that are stored.
                Step::Named(words.Peek());
                script.push_back({place, text, words});
            }
        } catch (const std::exception& error) {
            Fail("{}: {}", place, error.what());
        }
    }
}

} // namespace

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file)
{
    std::vector<ScriptLine> script;
    AppendFile(script, file, 0);
    return script;
}

} // namespace Playtest
