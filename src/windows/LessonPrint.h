// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/LessonPages.h"

#include <QObject>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;
class ViewActions;

// Tisk… (Ctrl+P) and Uložit PDF… (Ctrl+Shift+S): the lesson's pages, the
// worksheet and its answer key, through Qt's print dialog to any printer, or
// straight into a PDF file.
class LessonPrint : public QObject
{
    Q_OBJECT

public:
    using ContentFn = std::function<LessonPages::Content()>;
    LessonPrint(QWidget* window, ViewActions& actions, ContentFn content);

    // Writes the pages to the file; when it cannot, says so with the path
    // and the reason, and returns false.
    bool savePdf(const QString& path);
    // The pages on a printer set up by its dialog, or on any paged device.
    void print(QPagedPaintDevice& printer);

private:
    void askForPdf();
    void askForPrinter();

    QWidget* m_window;
    ContentFn m_content;
};
