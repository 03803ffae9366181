/*
 * Turns a path into bytes or a message, and hands the bytes to the text functions together with
 * the path. Reading and valuing both start at readSecurityFileBytes, so a file that cannot be read
 * gets the same message either way.
 */
#include "storage/SecurityFileOnDisk.h"

#include "storage/FileStore.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace tarvolix {

SecurityFileBytes readSecurityFileBytes(const std::string& path) {
    ReadResult read = readFile(path);
    if (read.bytes)
        return {std::move(read.bytes), {}};
    // The path is looked at only after the read has failed, to choose the message. The error_code
    // overload reports through `error` instead of throwing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        return {std::nullopt, "no such file"};
    if (std::filesystem::is_directory(status))
        return {std::nullopt, "is a folder, not a security file"};
    // A pipe, for example, ends up as "cannot be read: Is a named pipe".
    return {std::nullopt, "cannot be read: " + read.reason};
}

std::optional<std::string> readSecurityFile(const std::string& path, const TextCatalogue& texts,
                                            SecurityOfFile& security) {
    const SecurityFileBytes read = readSecurityFileBytes(path);
    if (!read.bytes)
        return read.error;
    return readSecurityText(path, *read.bytes, texts, security);
}

ValuationOutcome valueSecurityFile(const std::string& path, const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const TextCatalogue& texts,
                                   const WhatIfRequest& whatIf) {
    const SecurityFileBytes read = readSecurityFileBytes(path);
    // The null pointer marks that there is no valuation; the message travels beside it.
    if (!read.bytes)
        return {nullptr, read.error};
    return valueSecurityText(path, *read.bytes, today, futures, normalTable, texts, whatIf);
}

} // namespace tarvolix
