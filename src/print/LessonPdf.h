// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/LessonPages.h"

#include <QString>

// The lesson's pages as an A4 PDF file.
namespace LessonPdf {

// The name is only ever a path to write to. Returns false, with the
// system's reason in error, when the file could not be written whole; what
// was at the path before is then left as it was, and no other file stays.
bool save(const QString& path, const LessonPages::Content& content, QString* error);

} // namespace LessonPdf
