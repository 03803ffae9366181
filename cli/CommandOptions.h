#pragma once

#include "cli/CommandLine.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvolix {

// What the bash completion offers as an option's value.
enum class OptionValues : uint8_t { none, words, date, pdfFile, folder, securityFile, anything };

// The part of --help an option is described in.
enum class HelpPart : uint8_t { common, whatIf, newAndSet, combine, program };

// One option of the command line, once: its names, the commands that take it, its value as --help
// names it (empty: a flag), what the completion offers for the value, its description in --help,
// and what it does to the command. The parser, --help and the tests of the completion and the
// manual page read this list; a new option is a new entry.
struct CommandOption {
    std::string_view name;  // "--today"
    std::string_view alias; // "-o" beside "--output"; empty: none
    std::uint16_t commands; // commandBit of each command that takes it
    std::string_view value; // "YYYY-MM-DD"; empty: a flag
    OptionValues completes = OptionValues::none;
    std::string_view words; // the words the value is one of, for the completion
    HelpPart part = HelpPart::common;
    // Its lines in --help, after its names; empty: described with the option before it.
    std::string_view help;
    // Takes the value into the command; false with `error` set when the value is refused. Empty
    // for --help and --version, which the parser answers before any command.
    bool (*apply)(CommandLine& command, std::string_view name, const std::string& value, std::string& error) =
        nullptr;
};

constexpr std::uint16_t commandBit(CommandKind kind) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(kind));
}

// Every option, in the order --help describes them.
std::span<const CommandOption> commandOptions();

// The option of that name (or alias) that the command takes; none if it takes none.
const CommandOption* findCommandOption(std::string_view name, CommandKind kind);

// The command word of each command ("value", "new", ...), and the commands in the order of --help.
const char* commandWord(CommandKind kind);
std::span<const CommandKind> commandsWithWords();

// The options' part of --help, as commandOptions describes them.
std::string optionsHelp();

} // namespace tarvolix
