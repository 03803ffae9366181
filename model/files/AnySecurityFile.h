#pragma once

#include "model/files/SecurityFile.h"
#include "texts/TextCatalogue.h"

#include <optional>
#include <string>

namespace tarvolix {

// The message for a file of another kind than `kind` ("This is not an option file !" and the
// others).
std::size_t wrongKindMessage(SecurityKind kind);

// The message for a file the reader did not take (any result but ok) where a file of the kind
// `wanted` was asked for: a file of another kind gets that kind's message. Without a kind asked
// for, such a file is just the wrong file.
std::size_t readFailureMessage(FileReadResult result, std::optional<SecurityKind> wanted);

// The kind a file's name promises, from its extension in any case.
std::optional<SecurityKind> kindOfExtension(const std::string& path);

// A security file of any kind: the record of its kind holds the file's inputs, the other two stay
// empty.
struct SecurityOfFile {
    std::string path;
    SecurityKind kind = SecurityKind::option;
    OptionRecord option;
    FutureRecord future;
    BondRecord bond;
};

// Reads the file's bytes into `security` with the file reader of the kind its first line names.
// Gives the message that tells why the file gave no record, or nothing when it gave one. A
// file whose first line names no kind gets the message of the kind its extension promises (".OPT":
// "This is not an option file !"), or the wrong-file message; the messages are the catalogue's.
// storage/SecurityFileOnDisk reads a file on disk with it.
std::optional<std::string> readSecurityText(const std::string& path, const std::string& bytes,
                                            const TextCatalogue& texts, SecurityOfFile& security);
// The same, with the report of the kind's reader: the last one tried when no kind took the file.
std::optional<std::string> readSecurityText(const std::string& path, const std::string& bytes,
                                            const TextCatalogue& texts, SecurityOfFile& security,
                                            FileReadReport& report);

} // namespace tarvolix
