// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrintRequest.h"
#include "platform/ProgramModule.h"

#include <optional>

// Opens the print module, the one part of the program that links Qt Print
// Support, on the first print, where ProgramModule looks for it.
namespace PrintModule {

// Shows the print dialog and prints, through the module: whether the pages
// were printed, or nothing when there is no module to print with.
std::optional<bool>
askAndPrint(const PrintRequest& request,
            const QStringList& directories = ProgramModule::defaultDirectories());

} // namespace PrintModule
