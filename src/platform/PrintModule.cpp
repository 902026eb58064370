// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintModule.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPrint, "zorbalet.print", QtWarningMsg)

// The file CMake makes of the target zorbalet_printer (src/printer/).
const QString kModuleFile = QStringLiteral("zorbalet-print.so");
} // namespace

// Nothing is kept between calls: each print looks the entry point up again. An empty result means
// that no module was found, while false comes from the module itself.
std::optional<bool> PrintModule::askAndPrint(const PrintRequest& request,
                                             const QStringList& directories)
{
    // The cast is sound only while the module's function has exactly the AskAndPrint signature.
    const auto askAndPrint = reinterpret_cast<AskAndPrint>(
        ProgramModule::entry(kModuleFile, ZORBALET_PRINT_ENTRY, directories));
    if (!askAndPrint) {
        qCWarning(lcPrint, "no print module found beside the program");
        return std::nullopt;
    }
    return askAndPrint(request);
}
