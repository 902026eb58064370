// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcModule, "zorbalet.module", QtWarningMsg)
} // namespace

QStringList ProgramModule::defaultDirectories()
{
    // For a program in /usr/bin the first folder is /usr/lib/zorbalet/modules and the second
    // /usr/bin/lib/zorbalet/modules; the installed place is tried first.
    const QString here = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(here + QStringLiteral("/../lib/zorbalet/modules")),
            QDir::cleanPath(here + QStringLiteral("/lib/zorbalet/modules"))};
}

QFunctionPointer ProgramModule::entry(const QString& file, const char* entry,
                                      const QStringList& directories)
{
    for (const QString& directory : directories) {
        const QString path = directory + QLatin1Char('/') + file;
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        // The hint has to be set before resolve(), which is the call that loads the file.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // A null result covers both a file that does not open and one without the entry point;
        // either way the next directory is tried.
        if (const QFunctionPointer found = module.resolve(entry))
            return found;
        qCDebug(lcModule) << "no module at" << path << module.errorString();
    }
    return nullptr;
}
