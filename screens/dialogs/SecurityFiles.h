#pragma once

#include "model/bond/BondModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"
#include "storage/FileStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvolix {

struct Shell;

// The bytes free for a new file at a path, or nothing when that cannot be told.
using FreeSpaceProbe = std::function<std::optional<std::uintmax_t>(const std::string& path)>;

// SAVE of the side panel: refuses a security without a name, proposes "NAME____.OPT" (".FUT",
// ".BON") in the file dialog, refuses a drive with less than 1024 bytes free, and writes the file.
// A save that fails leaves any file already there as it was, and says so in a message. The
// caller repaints its screen afterwards.
void saveOption(Shell& shell, const OptionRecord& record, const FreeSpaceProbe& freeSpace = freeSpaceFor);
void saveFuture(Shell& shell, const FutureRecord& record, const FreeSpaceProbe& freeSpace = freeSpaceFor);
void saveBond(Shell& shell, const BondRecord& record, const FreeSpaceProbe& freeSpace = freeSpaceFor);

// LOAD of the side panel: asks for a file of the kind ("*.opt", "*.fut", "*.bon") and reads it
// into the record. A file of another kind, a missing, short or unreadable file leaves the record
// as it was and says so in a message. True when the record was loaded; the caller then shows it
// again.
bool loadOption(Shell& shell, OptionRecord& record);
bool loadFuture(Shell& shell, FutureRecord& record);
bool loadBond(Shell& shell, BondRecord& record);

} // namespace tarvolix
