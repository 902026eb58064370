// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

// The program's own modules: the parts that link a large library of Qt's
// (sound, printing), opened on first use so that a start loads none of it.
// They are looked for beside the executable only: in ../lib/zorbalet/modules
// of an installed program and in lib/zorbalet/modules of a build tree (whose
// tests sit one folder further down and find it as ../lib).
namespace ProgramModule {

QStringList defaultDirectories();

// The entry point of the first module by the file name in the directories
// that opens and has it, or nullptr if none does (missing, unreadable, or of
// another build). A module once opened stays loaded: Qt's libraries keep
// threads and static state that must outlive whatever came from them.
QFunctionPointer entry(const QString& file, const char* entry, const QStringList& directories);

} // namespace ProgramModule
