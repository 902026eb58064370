// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs speak the program's Czech, whatever the machine's locale:
// the file dialog that saves the shot table, a message box's standard
// buttons and a text field's context menu.
#include "WindowTestMain.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

// Builds each Qt widget without showing it and reads back the captions Qt itself put there, so an
// untranslated text shows up as a mismatch. No test sets a language, so the translations must
// already be in place when the first one runs. The button test takes its rows from
// standardButtons_data(); the other two stand alone. Captions are compared without their mnemonic
// ampersands.
class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void fileDialog();
    void standardButtons_data();
    void standardButtons();
    void textFieldMenu();
};

void TestDialogLanguage::fileDialog()
{
    QFileDialog dialog(nullptr, QStringLiteral("Uložit"));
    // The labels and the button box looked up by object name belong to Qt's own widget dialog; the
    // platform's dialog has no such children to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode gives the dialog its Save button; in the default open mode button(Save) below
    // would be null.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    const auto* name = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    const auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(lookIn && name && buttons);
    QCOMPARE(lookIn->text(), QStringLiteral("Hledat v:"));
    QCOMPARE(name->text().remove(u'&'), QStringLiteral("Název souboru:"));
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text().remove(u'&'),
             QStringLiteral("Uložit"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             QStringLiteral("Zrušit"));
}

void TestDialogLanguage::standardButtons_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("czech");

    QTest::newRow("Cancel") << QMessageBox::Cancel << QStringLiteral("Zrušit");
    QTest::newRow("Yes") << QMessageBox::Yes << QStringLiteral("Ano");
    QTest::newRow("No") << QMessageBox::No << QStringLiteral("Ne");
    QTest::newRow("Close") << QMessageBox::Close << QStringLiteral("Zavřít");
}

void TestDialogLanguage::standardButtons()
{
    QFETCH(QMessageBox::StandardButton, button);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zorbalet"), QStringLiteral("?"), button);
    QTEST(box.button(button)->text().remove(u'&'), "czech");
}

void TestDialogLanguage::textFieldMenu()
{
    QLineEdit field;
    // The caller owns the menu Qt returns. Declared after the field, it is destroyed first.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    // A text may carry its shortcut after a tab: "&Kopírovat\tCtrl+C" is reduced to "Kopírovat".
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items.append(action->text().remove(u'&').section(u'\t', 0, 0));
    QVERIFY2(items.contains(QStringLiteral("Kopírovat")) &&
                 items.contains(QStringLiteral("Vložit")),
             qPrintable(items.join(QStringLiteral(" | "))));
}

ZORBALET_WINDOW_TEST_MAIN(TestDialogLanguage)
#include "tst_dialoglanguage.moc"
