// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

// What the print module is asked for: pages for a printer that the user
// chooses in Qt's print dialog. The module sets the printer up for sheets of
// A4, laid out whole with margins of their own, and lets the user choose a
// range of pages.
struct PrintRequest
{
    QWidget* parent = nullptr;
    // The job's name in the printer's queue.
    QString documentName;
    // The dialog's object name, by which tests and screen readers find it.
    QString dialogName;
    // Called on the dialog before it shows: its zoom, for one.
    std::function<void(QDialog&)> prepare;
    // Paints the pages once the user has chosen a printer.
    std::function<void(QPagedPaintDevice&)> paint;
};

// The module's one entry point; the version in its name changes with the
// struct above, so that a module of another build is not mistaken for this one.
// It returns whether the pages were printed; false when the user cancelled.
#define ZORBALET_PRINT_ENTRY "zorbalet_ask_and_print_v1"
using AskAndPrint = bool (*)(const PrintRequest&);
