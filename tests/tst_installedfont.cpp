// SPDX-License-Identifier: GPL-3.0-or-later
// The program leaves its own copy of its text face unregistered when the
// system has the very same font: it must tell that font from any other.
#include "platform/EmbeddedFonts.h"
#include "platform/InstalledFont.h"

#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <functional>

namespace {
using Change = std::function<void(QByteArray&)>;
const char* const kRegular = ":/fonts/LiberationSans-Regular.ttf";
const char* const kBold = ":/fonts/LiberationSans-Bold.ttf";
} // namespace

Q_DECLARE_METATYPE(Change)

class TestInstalledFont : public QObject
{
    Q_OBJECT

private slots:
    // A program's font database releases fontconfig at its end; this test
    // has none, so it does that itself, and the leak check sees only what
    // is truly lost.
    void cleanupTestCase() { FcFini(); }
    void sameFile_data();
    void sameFile();
    void holds_data();
    void holds();
};

void TestInstalledFont::sameFile_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same bytes") << Change([](QByteArray&) {}) << true;
    // The first table's checksum, in the directory.
    QTest::newRow("another checksum")
        << Change([](QByteArray& font) { font[12 + 8] ^= 1; }) << false;
    QTest::newRow("another number of tables")
        << Change([](QByteArray& font) { font[5] = char(font[5] - 1); }) << false;
    QTest::newRow("a byte shorter") << Change([](QByteArray& font) { font.chop(1); }) << false;
    QTest::newRow("a byte longer") << Change([](QByteArray& font) { font.append('\0'); }) << false;
    QTest::newRow("as long, no font") << Change([](QByteArray& font) { font.fill('\0'); }) << false;
    QTest::newRow("the bold face")
        << Change([](QByteArray& font) { font = EmbeddedFonts::bytes(kBold); }) << false;
}

void TestInstalledFont::sameFile()
{
    QFETCH(Change, change);
    QFETCH(bool, same);
    const QByteArray carried = EmbeddedFonts::bytes(kRegular);
    QVERIFY(InstalledFont::directoryLength(carried) > 12);
    QByteArray installed(carried.constData(), carried.size());
    change(installed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("font.ttf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(installed), installed.size());
    file.close();
    const InstalledFont::Face face{QByteArrayView(carried).first(1024), carried.size()};
    QCOMPARE(InstalledFont::same(path, face), same);
    QVERIFY(!InstalledFont::same(dir.filePath(QStringLiteral("missing.ttf")), face));
}

void TestInstalledFont::holds_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("carried");
    QTest::addColumn<bool>("held");
    // The build copies its face from the system's fonts-liberation2.
    QTest::newRow("regular, installed") << "Liberation Sans"
                                        << "Regular" << kRegular << true;
    QTest::newRow("bold, installed") << "Liberation Sans"
                                     << "Bold" << kBold << true;
    QTest::newRow("another style's file") << "Liberation Sans"
                                          << "Bold" << kRegular << false;
    QTest::newRow("no such family") << "No Such Family Anywhere"
                                    << "Regular" << kRegular << false;
}

void TestInstalledFont::holds()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(QString, carried);
    QFETCH(bool, held);
    const QByteArray bytes = EmbeddedFonts::bytes(carried.toLatin1().constData());
    const InstalledFont::Face face{QByteArrayView(bytes).first(1024), bytes.size()};
    QCOMPARE(InstalledFont::holds(family, style, face), held);
}

QTEST_GUILESS_MAIN(TestInstalledFont)
#include "tst_installedfont.moc"
