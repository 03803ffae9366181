#include "cli/CommandLine.h"
#include "cli/CommandOptions.h"
#include "model/files/SecurityFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tarvolix {
namespace {

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(TARVOLIX_SOURCE_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The words of a quoted bash value that starts after `opening` ("local whatif=\"", "[new]=\"").
std::set<std::string> quotedWords(const std::string& script, const std::string& opening) {
    const std::size_t start = script.find(opening);
    if (start == std::string::npos)
        return {};
    const std::size_t from = start + opening.size();
    std::istringstream words(script.substr(from, script.find('"', from) - from));
    std::set<std::string> set;
    for (std::string word; words >> word;)
        set.insert(word);
    return set;
}

// "interestRate" as the command line names it: "interest-rate".
std::string kebab(std::string_view name) {
    std::string text;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            text += '-';
            text += static_cast<char>(c - 'A' + 'a');
        } else {
            text += c;
        }
    }
    return text;
}

// The inputs new takes as options: those of the security files, the maturity date and the name.
std::set<std::string> inputOptions() {
    std::set<std::string> inputs{"--maturity", "--name"};
    for (SecurityKind kind : {SecurityKind::option, SecurityKind::future, SecurityKind::bond})
        for (const FileInput& input : fileInputs(kind))
            inputs.insert("--" + kebab(input.input));
    return inputs;
}

// The bash completion offers each command exactly the options the list gives it, and for an option
// of a few words exactly those words.
TEST(CommandOptions, TheCompletionOffersEachCommandItsOptions) {
    const std::string script = sourceFile("data/tarvolix.bash-completion");
    ASSERT_FALSE(script.empty());
    const std::set<std::string> whatIf = quotedWords(script, "local whatif=\"");
    const std::set<std::string> inputs = quotedWords(script, "local inputs=\"");
    EXPECT_EQ(inputs, inputOptions());
    for (CommandKind kind : commandsWithWords()) {
        const std::string word = commandWord(kind);
        SCOPED_TRACE(word);
        std::set<std::string> offered;
        for (const std::string& entry : quotedWords(script, "[" + word + "]=\""))
            if (entry == "$whatif")
                offered.insert(whatIf.begin(), whatIf.end());
            else if (entry != "$inputs")
                offered.insert(entry);
        std::set<std::string> taken;
        for (const CommandOption& option : commandOptions())
            if (option.commands & commandBit(kind)) {
                taken.insert(std::string(option.name));
                if (!option.alias.empty())
                    taken.insert(std::string(option.alias));
            }
        EXPECT_EQ(offered, taken);
    }
    for (const CommandOption& option : commandOptions()) {
        if (option.completes != OptionValues::words)
            continue;
        SCOPED_TRACE(std::string(option.name));
        // Its case in the completion: "--csv-style | --language) COMPREPLY=($(compgen -W "en de" ...".
        const std::regex line("(^|\\n) *([-a-z| ]*[ |])?" + std::string(option.name) +
                              "( \\|[-a-z| ]*)?\\) COMPREPLY=\\(\\$\\(compgen -W \"([^\"]*)\"");
        std::smatch match;
        ASSERT_TRUE(std::regex_search(script, match, line));
        EXPECT_EQ(match[4].str(), std::string(option.words));
    }
}

// The manual page describes every option of the list and no other, besides the inputs of new.
TEST(CommandOptions, TheManualPageDescribesEveryOptionAndNoOther) {
    std::string page = sourceFile("data/tarvolix.1");
    ASSERT_FALSE(page.empty());
    page = std::regex_replace(page, std::regex("\\\\-"), "-");
    std::set<std::string> named;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), option); it != std::sregex_iterator(); ++it)
        named.insert(it->str());
    std::set<std::string> expected = inputOptions();
    for (const CommandOption& listed : commandOptions())
        expected.insert(std::string(listed.name));
    EXPECT_EQ(named, expected);
}

} // namespace
} // namespace tarvolix
