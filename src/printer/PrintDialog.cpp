// SPDX-License-Identifier: GPL-3.0-or-later
// The print module's entry point: Qt's print dialog and the printer it sets
// up, the one part of the program that links Qt Print Support.
#include "platform/PrintRequest.h"

#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool zorbalet_ask_and_print_v1(const PrintRequest& request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(request.documentName);
    // The pages are laid out on the whole sheet, with margins of their own.
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, request.parent);
    dialog.setObjectName(request.dialogName);
    // The answer key comes last: a range that stops before it leaves it out.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (request.prepare)
        request.prepare(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.paint(printer);
    return true;
}
