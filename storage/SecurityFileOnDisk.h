#pragma once

#include "model/files/AnySecurityFile.h"
#include "model/report/SecurityReport.h"
#include "model/warrant/NormalTable.h"
#include "texts/TextCatalogue.h"

#include <optional>
#include <string>

namespace tarvolix {

// A security file of any kind on disk, read as readSecurityText reads its bytes: a missing file,
// a folder and a file the file store does not read (a pipe, a device, one too large) get a
// message of their own, with the system's reason for the last.
// The bytes of a security file on disk, or the message why there are none: a missing file, a
// folder and a file the file store does not read (a pipe, a device, one too large), with the
// system's reason for the last.
struct SecurityFileBytes {
    std::optional<std::string> bytes;
    std::string error;
};
SecurityFileBytes readSecurityFileBytes(const std::string& path);

std::optional<std::string> readSecurityFile(const std::string& path, const TextCatalogue& texts,
                                            SecurityOfFile& security);

// The file on disk read so and valued as valueSecurityText values its bytes.
ValuationOutcome valueSecurityFile(const std::string& path, const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const TextCatalogue& texts,
                                   const WhatIfRequest& whatIf = {});

} // namespace tarvolix
