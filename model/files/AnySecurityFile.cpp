/*
 * Finds which kind of security a file's bytes hold and turns a failed reading into the message to
 * show. readSecurityText hands the bytes to the option, future and bond readers in that order, and
 * the record of the one that takes them is filled. On failure, the result and the kind of the
 * path's extension go to readFailureMessage, whose return value indexes the catalogue's messages.
 */
#include "model/files/AnySecurityFile.h"

#include <filesystem>

namespace tarvolix {

std::size_t wrongKindMessage(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return Message::notAnOptionFile;
    case SecurityKind::future:
        return Message::notAFutureFile;
    case SecurityKind::bond:
        break;
    }
    return Message::notABondFile;
}

std::size_t readFailureMessage(FileReadResult result, std::optional<SecurityKind> wanted) {
    return result == FileReadResult::wrongKind && wanted ? wrongKindMessage(*wanted) : Message::wrongFile;
}

std::optional<SecurityKind> kindOfExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // fileExtension gives upper case, hence the folding above: "x.Opt" is compared as ".OPT".
    for (SecurityKind kind : {SecurityKind::option, SecurityKind::future, SecurityKind::bond})
        if (extension == fileExtension(kind))
            return kind;
    return std::nullopt;
}

std::optional<std::string> readSecurityText(const std::string& path, const std::string& bytes,
                                            const TextCatalogue& texts, SecurityOfFile& security) {
    FileReadReport report;
    return readSecurityText(path, bytes, texts, security, report);
}

std::optional<std::string> readSecurityText(const std::string& path, const std::string& bytes,
                                            const TextCatalogue& texts, SecurityOfFile& security,
                                            FileReadReport& report) {
    security.path = path;
    // Each reader checks the kind code of the first line first, so trying them in turn reads the
    // file as the kind it names.
    FileReadResult result = readOptionFile(bytes, security.option, report);
    security.kind = SecurityKind::option;
    // Only wrongKind moves on to the next reader. An option file with a broken number stops here
    // as wrongFile, so its report is not overwritten by a later reader.
    if (result == FileReadResult::wrongKind) {
        result = readFutureFile(bytes, security.future, report);
        security.kind = SecurityKind::future;
    }
    if (result == FileReadResult::wrongKind) {
        result = readBondFile(bytes, security.bond, report);
        security.kind = SecurityKind::bond;
    }
    if (result == FileReadResult::ok)
        return std::nullopt;
    // The extension chooses just the message: a bond file named "x.opt" has already been read as a
    // bond.
    return texts.messages[readFailureMessage(result, kindOfExtension(path))];
}

} // namespace tarvolix
