#include "storage/SecurityFileOnDisk.h"

#include "storage/FileStore.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace tarvolix {

std::optional<std::string> readSecurityFile(const std::string& path, const TextCatalogue& texts,
                                            SecurityOfFile& security) {
    const ReadResult read = readFile(path);
    if (!read.bytes) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status))
            return "no such file";
        if (std::filesystem::is_directory(status))
            return "is a folder, not a security file";
        return "cannot be read: " + read.reason;
    }
    return readSecurityText(path, *read.bytes, texts, security);
}

ValuationOutcome valueSecurityFile(const std::string& path, const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const TextCatalogue& texts) {
    auto security = std::make_unique<ValuedSecurity>();
    std::optional<std::string> error = readSecurityFile(path, texts, *security);
    return valueReadSecurity(std::move(security), std::move(error), today, futures, normalTable);
}

} // namespace tarvolix
