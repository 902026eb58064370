// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/LessonPdf.h"

#include "model/LessonPageText.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace LessonPdf {

bool save(const QString& path, const LessonPages::Content& content, QString* error)
{
    // QSaveFile writes beside the target and renames it over the target only
    // once complete: a full disk or a lost folder leaves no half a PDF.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(LessonPageText::lessonTitle());
        writer.setCreator(QStringLiteral("Zorbalet"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        LessonPages::paint(writer, content);
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace LessonPdf
