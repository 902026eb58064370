// The sound and print modules are opened from beside the program; wherever
// one is missing or is no module of ours, the program goes on without it.
#include "platform/PrintModule.h"
#include "platform/SoundModule.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Checks module loading both ways. One test asks for the modules of the real build and expects a
// sound output that is idle and a print entry point that resolves. The other is driven by a table:
// a row gives a module, the bytes to write under its file name and whether the folder exists. The
// test builds that layout in a temporary directory, passes only that folder to the module call,
// and expects a warning with an empty result.
class TestProgramModules : public QObject
{
    Q_OBJECT

private slots:
    void opensTheBuiltModules();
    void goesOnWithoutThem_data();
    void goesOnWithoutThem();
};

void TestProgramModules::opensTheBuiltModules()
{
    // The build puts them in lib/zorbalet/modules, one folder up from the tests.
    const auto output = SoundModule::createOutput();
    QVERIFY(output);
    QVERIFY(!output->isPlaying());
    QCOMPARE(output->playedMs(), 0);
    QVERIFY(ProgramModule::entry(QStringLiteral("zorbalet-print.so"), ZORBALET_PRINT_ENTRY,
                                 ProgramModule::defaultDirectories()));
}

void TestProgramModules::goesOnWithoutThem_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("fileContent"); // empty: no file at all
    QTest::addColumn<bool>("folderExists");
    // The last literal is split because the E after \x7f is itself a hex digit and would be read
    // into the escape.
    const struct
    {
        const char* name;
        QByteArray content;
        bool folder;
    } cases[] = {{"no folder", QByteArray(), false},
                 {"empty folder", QByteArray(), true},
                 {"a text file by the module's name", QByteArray("not a library\n"), true},
                 {"a truncated library",
                  QByteArray("\x7f"
                             "ELF\x02\x01\x01",
                             7),
                  true}};
    for (const char* module : {"sound", "print"}) {
        for (const auto& one : cases)
            QTest::addRow("%s: %s", module, one.name)
                << QString::fromLatin1(module) << one.content << one.folder;
    }
}

void TestProgramModules::goesOnWithoutThem()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, fileContent);
    QFETCH(bool, folderExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder =
        dir.filePath(folderExists ? QStringLiteral("lib") : QStringLiteral("none"));
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    // The file object ends with this block, which closes it, so the bytes are written out before
    // the module is looked for.
    if (!fileContent.isEmpty()) {
        QFile file(folder + QStringLiteral("/zorbalet-%1.so").arg(module));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent);
    }
    // Has to be set before the call that warns; Qt Test also fails the row if no such warning
    // arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("no %1 module").arg(module)));
    if (module == QLatin1String("sound")) {
        QVERIFY(!SoundModule::createOutput({folder}));
    } else {
        bool painted = false;
        PrintRequest request;
        request.paint = [&](QPagedPaintDevice&) { painted = true; };
        QCOMPARE(PrintModule::askAndPrint(request, {folder}), std::nullopt);
        QVERIFY(!painted);
    }
}

QTEST_MAIN(TestProgramModules)
#include "tst_programmodules.moc"
