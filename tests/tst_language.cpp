// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a desktop asks for, and how each language writes numbers,
// without any window.
#include "model/Language.h"

#include <QLocale>
#include <QTest>

// Checks two functions of Languages by table: one picks the program's language from the desktop's
// list of languages, the other picks the locale that writes its numbers. Both get their whole
// input as arguments, so the rows share no state and can run in any order.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void desktopChooses_data();
    void desktopChooses();
    void numbers_data();
    void numbers();
};

void TestLanguage::desktopChooses_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("Czech desktop") << QStringList{"cs-CZ", "cs"} << Language::Czech;
    QTest::newRow("Slovak desktop") << QStringList{"sk-SK", "sk"} << Language::Slovak;
    QTest::newRow("British English") << QStringList{"en-GB", "en"} << Language::English;
    QTest::newRow("underscored") << QStringList{"en_US"} << Language::English;
    // The first entry decides: German is not offered, so the result is the Czech default, though
    // English comes second.
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << Language::Czech;
    QTest::newRow("C locale") << QStringList{"C"} << Language::Czech;
    // An empty list has no first entry to read and must still give the default.
    QTest::newRow("nothing") << QStringList{} << Language::Czech;
    QTest::newRow("Slovak, then Czech") << QStringList{"sk", "cs"} << Language::Slovak;
}

void TestLanguage::desktopChooses()
{
    QFETCH(QStringList, uiLanguages);
    QTEST(Languages::fromUiLanguages(uiLanguages), "language");
}

void TestLanguage::numbers_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<QString>("shown");
    // Czech keeps the user's own format, as the program always did; the other
    // two write their own unless the user's format is of their language.
    QTest::newRow("Czech, Czech format") << Language::Czech << QLocale(QLocale::Czech) << "221,31";
    // The point shows that the user's format is passed on; with a comma this row could not tell it
    // from Czech's own.
    QTest::newRow("Czech, C format") << Language::Czech << QLocale::c() << "221.31";
    QTest::newRow("Czech, German format")
        << Language::Czech << QLocale(QLocale::German) << "221,31";
    QTest::newRow("Slovak, Czech format")
        << Language::Slovak << QLocale(QLocale::Czech) << "221,31";
    QTest::newRow("Slovak, C format") << Language::Slovak << QLocale::c() << "221,31";
    QTest::newRow("English, Czech format")
        << Language::English << QLocale(QLocale::Czech) << "221.31";
    QTest::newRow("English, British format")
        << Language::English << QLocale(QLocale::English, QLocale::UnitedKingdom) << "221.31";
}

void TestLanguage::numbers()
{
    QFETCH(Language, language);
    QFETCH(QLocale, regional);
    // The value stays below a thousand, so the decimal separator is tested without any group
    // separator in the text.
    QTEST(Languages::numberLocale(language, regional).toString(221.31, 'f', 2), "shown");
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
