/*
 * Loads the databases of the "Common" set in checked mode, runs the registered rules over what
 * loaded, and returns the findings sorted. Rules enter a shared list as their global objects are
 * built, before any call to `Run` from the running program. Loading must come before the rules,
 * since `Require` finds only what `LoadDatabases` has stored. Errors logged or thrown in either
 * stage become findings beside those that the rules report.
 */
#include "check/ContentCheck.h"

#include "config/Databases.h"
#include "engine/core/Journal.h"
#include "engine/data/Reader.h"
#include "framework/utility/Text.h"

namespace Gloamrun {

namespace {

// Has no `std::exception` base, so it passes through the catch in `ReportErrorsOf` and reaches
// `RunRules`, which drops the rest of that rule without a finding.
struct DatabaseNotLoaded {};

std::vector<ContentRule::Function>& Rules()
{
    // Built on the first call, so a rule in another source file can register whatever the order in
    // which globals are initialised.
    static std::vector<ContentRule::Function> rules;
    return rules;
}

} // namespace

ContentRule::ContentRule(Function rule)
{
    Rules().push_back(rule);
}

std::vector<std::string> ContentCheck::Run()
{
    const ReadMode formerMode = Reader::DefaultMode();
    Reader::SetDefaultMode(ReadMode::CheckedContent);
    ContentCheck check;
    check.LoadDatabases();
    check.RunRules();
    Reader::SetDefaultMode(formerMode);

    std::vector<std::string> findings = std::move(check.m_Findings);
    // `std::unique` drops only neighbours that are equal, so the sort has to come first.
    std::ranges::sort(findings);
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    return findings;
}

void ContentCheck::LoadDatabases()
{
    const auto files = ConfigDocument::FilesOfSet("Common");
    for (const std::string& name : DatabaseNames()) {
        if (!files.contains(name))
            Report(fmt::format("config/Common/{}.json", name), name, "the database is missing");
    }
    for (const auto& entry : files) {
        // Each database gets its own guard: one that throws while being read is never stored, and
        // the others still load.
        ReportErrorsOf([&] {
            const ConfigDocument document(entry.first, entry.second);
            m_Databases.emplace(entry.first, Loaded{document, document.Read()});
        });
    }
}

void ContentCheck::RunRules()
{
    for (const ContentRule::Function rule : Rules()) {
        try {
            ReportErrorsOf([&] { rule(*this); });
        } catch (const DatabaseNotLoaded&) {
            continue;
        }
    }
}

const ContentCheck::Loaded& ContentCheck::Require(std::type_index type) const
{
    const auto found = m_Databases.find(RecordType::Of(type).Name);
    if (found == m_Databases.end())
        throw DatabaseNotLoaded{};
    return found->second;
}

void ContentCheck::ForEachObject(const std::function<void(const Place&)>& visit)
{
    for (const auto& [name, loaded] : m_Databases)
        Place(loaded.Document, m_Findings).ForEachObject(visit);
}

void ContentCheck::ForEachOfType(std::string_view type, const std::function<void(const Place&)>& visit)
{
    ForEachObject([&](const Place& at) {
        if (at.Data()["$type"].AsString() == type)
            visit(at);
    });
}

void ContentCheck::Report(std::string_view file, std::string_view field, std::string_view reason)
{
    m_Findings.push_back(fmt::format("{}: {}: {}", file, field, reason));
}

void ContentCheck::ReportErrorsOf(const std::function<void()>& work)
{
    // A message of three lines becomes three findings, so `Run` sorts and removes duplicates line
    // by line.
    const auto report = [this](const std::string& message) {
        for (std::string& line : Utility::Text::SplitToLines(message))
            m_Findings.push_back(std::move(line));
    };
    const Journal::Subscription logged([&](Severity severity, const std::string& message) {
        if (severity == Severity::Error)
            report(message);
    });
    try {
        work();
    } catch (const std::exception& error) {
        report(error.what());
    }
}

} // namespace Gloamrun
