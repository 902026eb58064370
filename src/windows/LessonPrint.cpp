// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonPrint.h"

#include "ViewActions.h"
#include "model/SaveProblem.h"
#include "platform/PrintModule.h"
#include "platform/ZoomLayout.h"
#include "print/LessonPdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <utility>

// Registers two actions, one for printing and one for saving a PDF, and serves both from the same
// content callback. The callback runs when pages are about to be written, not when the actions are
// made, so each output takes the content of that moment. Both paths end in a warning box when the
// output cannot be made.
LessonPrint::LessonPrint(QWidget* window, ViewActions& actions, ContentFn content)
    : QObject(window), m_window(window), m_content(std::move(content))
{
    QAction* print = actions.add(ViewActions::Id::Print, QT_TRANSLATE_NOOP("ViewActions", "Tisk…"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P), false);
    connect(print, &QAction::triggered, this, &LessonPrint::askForPrinter);
    QAction* pdf =
        actions.add(ViewActions::Id::SavePdf, QT_TRANSLATE_NOOP("ViewActions", "Uložit PDF…"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false);
    connect(pdf, &QAction::triggered, this, &LessonPrint::askForPdf);
}

void LessonPrint::askForPdf()
{
    QFileDialog dialog(m_window, tr("Uložit PDF – Zorbalet"));
    dialog.setObjectName(QStringLiteral("dlgUlozitPdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Dokumenty PDF (*.pdf)"));
    // Added to a name typed without a suffix: "vrh" is saved as "vrh.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("vodorovny-vrh.pdf"));
    // The dialog is a window of its own, so it is given the main window's zoom before it opens.
    ZoomLayout::zoomPopup(&dialog, ZoomLayout::factor(m_window));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePdf(dialog.selectedFiles().constFirst());
}

bool LessonPrint::savePdf(const QString& path)
{
    // Filled in by the save, and shown below as the box's detailed text, while the informative
    // text is worked out from the path.
    QString error;
    if (LessonPdf::save(path, m_content(), &error))
        return true;
    // A relative path is made absolute, so the message names the full place where the file was to
    // go.
    QMessageBox box(QMessageBox::Warning, tr("Uložení se nezdařilo – Zorbalet"),
                    tr("PDF se nepodařilo uložit do souboru\n%1")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                    QMessageBox::Ok, m_window);
    box.setObjectName(QStringLiteral("msgUlozeniPdf"));
    ZoomLayout::zoomPopup(&box, ZoomLayout::factor(m_window));
    box.setInformativeText(SaveProblem::reason(path));
    box.setDetailedText(error);
    box.exec();
    return false;
}

void LessonPrint::askForPrinter()
{
    PrintRequest request;
    request.parent = m_window;
    request.documentName = tr("Zorbalet – vodorovný vrh z výšky");
    request.dialogName = QStringLiteral("dlgTisk");
    // Run on the print dialog, which is not created here, to give it the window's zoom.
    request.prepare = [this](QDialog& dialog) {
        ZoomLayout::zoomPopup(&dialog, ZoomLayout::factor(m_window));
    };
    // The content is fetched inside print(), so setting up the request builds no pages.
    request.paint = [this](QPagedPaintDevice& printer) { print(printer); };
    // A true result ends here without a message; false means printing is unavailable, and the box
    // points to the PDF instead.
    if (PrintModule::askAndPrint(request))
        return;
    QMessageBox box(QMessageBox::Warning, tr("Tisk není k dispozici – Zorbalet"),
                    tr("Tisk není k dispozici: program byl nainstalován bez své "
                       "části pro tisk. Stránky lze uložit jako PDF (Ctrl+Shift+S)."),
                    QMessageBox::Ok, m_window);
    box.setObjectName(QStringLiteral("msgTiskChybi"));
    ZoomLayout::zoomPopup(&box, ZoomLayout::factor(m_window));
    box.exec();
}

void LessonPrint::print(QPagedPaintDevice& printer)
{
    LessonPages::paint(printer, m_content());
}
