// The sound module is opened from beside the program; wherever it is
// missing or is no module of ours, the program goes on without sound.
#include "platform/SoundModule.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestSoundModule : public QObject
{
    Q_OBJECT

private slots:
    void opensTheBuiltModule();
    void goesOnWithoutIt_data();
    void goesOnWithoutIt();
};

void TestSoundModule::opensTheBuiltModule()
{
    // The build puts it in lib/zorbalet/modules, one folder up from the tests.
    const auto output = SoundModule::createOutput();
    QVERIFY(output);
    QVERIFY(!output->isPlaying());
    QCOMPARE(output->playedMs(), 0);
}

void TestSoundModule::goesOnWithoutIt_data()
{
    QTest::addColumn<QByteArray>("fileContent"); // empty: no file at all
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("no folder") << QByteArray() << false;
    QTest::newRow("empty folder") << QByteArray() << true;
    QTest::newRow("a text file by the module's name") << QByteArray("not a library\n") << true;
    QTest::newRow("a truncated library") << QByteArray("\x7f"
                                                       "ELF\x02\x01\x01",
                                                       7)
                                         << true;
}

void TestSoundModule::goesOnWithoutIt()
{
    QFETCH(QByteArray, fileContent);
    QFETCH(bool, folderExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder =
        dir.filePath(folderExists ? QStringLiteral("lib") : QStringLiteral("none"));
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    if (!fileContent.isEmpty()) {
        QFile module(folder + QStringLiteral("/zorbalet-sound.so"));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(fileContent);
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no sound module")));
    QVERIFY(!SoundModule::createOutput({folder}));
}

QTEST_GUILESS_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
