// SPDX-License-Identifier: GPL-3.0-or-later
// The shot table as text, the prediction's words and the inverse of the
// metres-to-pixels mapping, without any window.
#include "model/DragBall.h"
#include "model/DragFlight.h"
#include "model/NumberText.h"
#include "model/PredictionText.h"
#include "model/SceneGeometry.h"
#include "model/ShotLog.h"
#include "model/ShotTableText.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

// Fires shots from whole-number slider positions into a ShotLog and checks the text made from it:
// table cells, tab-separated text, CSV bytes and the columns for flights with air. The helpers
// here build a fresh log on each call, so no test sees another's shots. What the tests do share is
// the default QLocale, set to Czech before the first of them runs, because the shown cells follow
// it. The last tests leave the log aside and check reading a typed guess, wording a result and
// turning a pixel column back into metres.
struct Fired
{
    int h0, v0, g; // slider positions
    // Empty means the shot was fired without a guess, which differs from a guess of 0 m.
    std::optional<double> prediction;
};

// Six shots: a prediction short of the range, one beyond it, a shot without
// gravity, two without predictions, and a sixth that clears the trails with
// a prediction right on its range.
ShotLog shotsFired(const QList<Fired>& fired)
{
    ShotLog log;
    for (const Fired& shot : fired) {
        FlightModel flight;
        // Positions are tenths of a unit, so 60, 2000 and 98 become 6.0 m, 200.0 m/s and 9.8 m/s².
        // Going through LaunchParameters gives the test the same values as the sliders' own
        // conversion.
        flight.h0 = LaunchParameters::height.value(shot.h0);
        flight.v0 = LaunchParameters::speed.value(shot.v0);
        flight.g = LaunchParameters::gravity.value(shot.g);
        // Must come before fire(), which attaches the waiting prediction to the shot it logs. An
        // empty one is passed on too, and that shot then has neither a prediction nor an error.
        log.predictNext(shot.prediction);
        log.fire(flight);
    }
    return log;
}

ShotLog sixShots()
{
    return shotsFired({{60, 2000, 98, 200.0},
                       {100, 1500, 98, 250.0},
                       {20, 3000, 0, 100.0},
                       {1, 1500, 16, {}},
                       {50, 2500, 98, {}},
                       {60, 2000, 98, 221.31}});
}

// Exports carry more digits than the window: six decimals for the time and four for the range. The
// error is prediction minus range, so shot 1 gives 200 - 221.3133 = -21,31, and a positive error
// has no plus sign here. A missing value leaves an empty field but keeps its tab, so the columns
// stay aligned.
const QString kTabSeparated =
    QStringLiteral("č.\th₀ [m]\tv₀ [m/s]\tg [m/s²]\tt [s]\ts [m]\todhad [m]\tchyba [m]\n"
                   "1\t6,00\t200,00\t9,80\t1,106567\t221,3133\t200,00\t-21,31\n"
                   "2\t10,00\t150,00\t9,80\t1,428571\t214,2857\t250,00\t35,71\n"
                   "3\t2,00\t300,00\t0,00\tnedopadne\tnedopadne\t100,00\t\n"
                   "4\t0,10\t150,00\t1,60\t0,353553\t53,0330\t\t\n"
                   "5\t5,00\t250,00\t9,80\t1,010153\t252,5381\t\t\n"
                   "6\t6,00\t200,00\t9,80\t1,106567\t221,3133\t221,31\t0,00\n");

// The same rows as the tab-separated text, but with a UTF-8 byte order mark in front, semicolons
// between fields and CRLF line ends. The decimal comma is why a comma can't separate the fields.
const QByteArray kCsv = QByteArray("\xEF\xBB\xBF") +
                        "č.;h₀ [m];v₀ [m/s];g [m/s²];t [s];s [m];odhad [m];chyba [m]\r\n"
                        "1;6,00;200,00;9,80;1,106567;221,3133;200,00;-21,31\r\n"
                        "2;10,00;150,00;9,80;1,428571;214,2857;250,00;35,71\r\n"
                        "3;2,00;300,00;0,00;nedopadne;nedopadne;100,00;\r\n"
                        "4;0,10;150,00;1,60;0,353553;53,0330;;\r\n"
                        "5;5,00;250,00;9,80;1,010153;252,5381;;\r\n"
                        "6;6,00;200,00;9,80;1,106567;221,3133;221,31;0,00\r\n";

} // namespace

class TestShotTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. A test that changes the default locale has to
    // put Czech back, or the cells in later tests come out in another format.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech)); }

    void predictionGoesToTheNextShotOnly();
    void cells_data();
    void cells();
    void tabSeparatedText();
    void csvBytes();
    void csvKeepsCommasWhateverTheUserFormat();
    void spreadsheetFollowsTheLanguage_data();
    void spreadsheetFollowsTheLanguage();
    void airRangeOnceAShotFliesWithAir();
    void exportedTimeGivesTheShownRange_data();
    void exportedTimeGivesTheShownRange();
    void resultLine_data();
    void resultLine();
    void readGuess_data();
    void readGuess();
    void clickColumnMapsBackToItsMetres();
};

// Two identical shots follow one prediction. The first takes it, so the second has neither
// prediction nor error and nothing is left waiting for a third.
void TestShotTable::predictionGoesToTheNextShotOnly()
{
    ShotLog log;
    FlightModel flight;
    flight.h0 = 6.0;
    flight.v0 = 200.0;
    flight.g = 9.8;
    log.predictNext(200.0);
    log.fire(flight);
    log.fire(flight);
    QCOMPARE(log.shots().at(0).prediction, std::optional<double>(200.0));
    QVERIFY(log.shots().at(0).predictionError.has_value());
    QCOMPARE(log.shots().at(1).prediction, std::nullopt);
    QCOMPARE(log.shots().at(1).predictionError, std::nullopt);
    QCOMPARE(log.nextPrediction(), std::nullopt);
}

void TestShotTable::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    // č., swatch, h₀, v₀, g, t, s, odhad, chyba, s s odporem
    QTest::newRow("short of the range")
        << 0
        << QStringList{"1", "", "6,00", "200,00", "9,80", "1,11", "221,31", "200,00", "-21,31", ""};
    QTest::newRow("beyond the range")
        << 1 << QStringList{"2",    "",       "10,00",  "150,00", "9,80",
                            "1,43", "214,29", "250,00", "+35,71", ""};
    QTest::newRow("without gravity")
        << 2 << QStringList{"3",         "",          "2,00",   "300,00", "0,00",
                            "nedopadne", "nedopadne", "100,00", "",       ""};
    QTest::newRow("no prediction")
        << 3 << QStringList{"4", "", "0,10", "150,00", "1,60", "0,35", "53,03", "", "", ""};
    QTest::newRow("right on the range")
        << 5
        << QStringList{"6", "", "6,00", "200,00", "9,80", "1,11", "221,31", "221,31", "0,00", ""};
}

void TestShotTable::cells()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    // The shot is copied because the log is a temporary that is gone at the end of this statement;
    // a reference into it would dangle.
    const LoggedShot shot = sixShots().shots().at(row);
    QStringList shown;
    // Walking the whole Column range pins the order of the columns as well as their text. A new
    // column makes the lists differ in length and fails every row until the expected data is
    // extended.
    for (int column = 0; column < ShotTableText::ColumnCount; ++column)
        shown << ShotTableText::cell(shot, ShotTableText::Column(column));
    QCOMPARE(shown, texts);
}

void TestShotTable::tabSeparatedText()
{
    QCOMPARE(ShotTableText::tabSeparated(sixShots().shots()), kTabSeparated);
}

// Covers the default with the byte order mark, the variant without it, which is the same text less
// its first three bytes, and an empty log, which still yields the header row.
void TestShotTable::csvBytes()
{
    QCOMPARE(ShotTableText::csv(sixShots().shots()), kCsv);
    QCOMPARE(ShotTableText::csv(sixShots().shots(), false), kCsv.mid(3));
    QCOMPARE(ShotTableText::csv({}), QByteArray("\xEF\xBB\xBF") +
                                         "č.;h₀ [m];v₀ [m/s];g [m/s²];t [s];s [m];odhad "
                                         "[m];chyba [m]\r\n");
}

void TestShotTable::spreadsheetFollowsTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("firstRow");
    QTest::addColumn<QString>("neverLandsRow");
    // A Czech or Slovak spreadsheet reads decimal commas and semicolons, an
    // English one decimal points and commas, whatever the user's format.
    QTest::newRow("Czech") << Language::Czech
                           << QByteArray("1;6,00;200,00;9,80;1,106567;221,3133;200,00;-21,31")
                           << QStringLiteral("3\t2,00\t300,00\t0,00");
    QTest::newRow("Slovak") << Language::Slovak
                            << QByteArray("1;6,00;200,00;9,80;1,106567;221,3133;200,00;-21,31")
                            << QStringLiteral("3\t2,00\t300,00\t0,00");
    QTest::newRow("English") << Language::English
                             << QByteArray("1,6.00,200.00,9.80,1.106567,221.3133,200.00,-21.31")
                             << QStringLiteral("3\t2.00\t300.00\t0.00");
}

void TestShotTable::spreadsheetFollowsTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, firstRow);
    QFETCH(QString, neverLandsRow);
    const ShotLog log = sixShots();
    // The byte order mark is left out so that the header is plain text. Splitting at the line feed
    // leaves the carriage return on each row, hence the "\r" in the comparison below.
    const QList<QByteArray> rows = ShotTableText::csv(log.shots(), false, language).split('\n');
    // One header, six shots and the empty piece after the final line end make eight. The separator
    // count below skips that last piece.
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows.at(1), firstRow + "\r");
    // Every row has as many fields as the header: no separator in a number.
    const QChar separator = language == Language::English ? u',' : u';';
    for (const QByteArray& row : rows.mid(0, 7))
        QCOMPARE(QString::fromUtf8(row).count(separator), 7);
    // Only the numeric start of the row is compared, so the wording for a shot that never lands is
    // not pinned for each language.
    QVERIFY(ShotTableText::tabSeparated(log.shots(), language).contains(neverLandsRow));
}

void TestShotTable::csvKeepsCommasWhateverTheUserFormat()
{
    // The file is for Czech spreadsheets; the window follows the user.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ShotLog log = sixShots();
    const QByteArray csv = ShotTableText::csv(log.shots());
    const QString text = ShotTableText::tabSeparated(log.shots());
    const QString shown = ShotTableText::cell(log.shots().at(0), ShotTableText::Range);
    // Czech is restored before the comparisons because a failing QCOMPARE returns from the test at
    // once and would leave the American format set for the tests after it.
    QLocale::setDefault(QLocale(QLocale::Czech));
    QCOMPARE(csv, kCsv);
    QCOMPARE(text, kTabSeparated);
    QCOMPARE(shown, QStringLiteral("221.31"));
}

void TestShotTable::airRangeOnceAShotFliesWithAir()
{
    // The first shot flies without air, so the log starts with no air column to show. The lambda
    // then adds shots that have a flight with air, and the column must appear for the whole table.
    ShotLog log = shotsFired({{60, 2000, 98, {}}});
    QVERIFY(!ShotTableText::anyWithAir(log.shots()));
    const auto fireWithAir = [&log](double g) {
        FlightModel flight;
        flight.h0 = 6.0;
        flight.v0 = 200.0;
        flight.g = g;
        log.fire(flight);
        const DragFlight twin(flight, DragBalls::kAll.at(0).dragFactor());
        // Applies to the shot fired last, so it has to follow fire(). The twin starts from the
        // same launch values and is returned so that its landing distance can be compared with the
        // text.
        log.flyLastWithAir(0, twin);
        return twin;
    };
    const DragFlight landing = fireWithAir(9.8);
    fireWithAir(0.0);
    QVERIFY(ShotTableText::anyWithAir(log.shots()));

    const QStringList rows = ShotTableText::tabSeparated(log.shots()).split(QLatin1Char('\n'));
    QVERIFY(rows.at(0).endsWith(QStringLiteral("\tchyba [m]\ts s odporem [m]")));
    // Empty for the shot fired without it, "nedopadne" for one that never
    // lands, and the range with the digits of the range's own column.
    QCOMPARE(rows.at(1).section(QLatin1Char('\t'), -1), QString());
    const QString range = rows.at(2).section(QLatin1Char('\t'), -1);
    QCOMPARE(range.size(), QStringLiteral("212,8725").size());
    // Four decimals put the text at most 0.00005 m from the computed distance, which is inside
    // this tolerance.
    QVERIFY(std::abs(QLocale(QLocale::Czech).toDouble(range) - landing.landingDistance()) < 1e-4);
    QCOMPARE(rows.at(3).section(QLatin1Char('\t'), -1), QStringLiteral("nedopadne"));
    QVERIFY(ShotTableText::csv(log.shots()).contains("chyba [m];s s odporem [m]\r\n"));

    QCOMPARE(ShotTableText::header(ShotTableText::AirRange), QStringLiteral("s s odporem [m]"));
    QCOMPARE(ShotTableText::cell(log.shots().at(0), ShotTableText::AirRange), QString());
    QCOMPARE(ShotTableText::cell(log.shots().at(1), ShotTableText::AirRange),
             NumberText::fixed2(landing.landingDistance()));
    QCOMPARE(ShotTableText::cell(log.shots().at(2), ShotTableText::AirRange),
             QStringLiteral("nedopadne"));
}

void TestShotTable::exportedTimeGivesTheShownRange_data()
{
    QTest::addColumn<int>("h0");
    QTest::addColumn<int>("v0");
    QTest::addColumn<int>("g");

    // Slider positions, tenths of their units.
    QTest::newRow("the default shot") << 60 << 2000 << 98;
    QTest::newRow("the lowest height") << 1 << 2000 << 98;
    QTest::newRow("the lowest height, fastest") << 1 << 3000 << 200;
    QTest::newRow("the highest, fastest, weakest gravity") << 100 << 3000 << 1;
    QTest::newRow("beyond the grid") << 25 << 2000 << 5;
}

// The time needs its six decimals for this. At 10 m, 300 m/s and 0.1 m/s² it is 14,142136 s, and
// times 300 that gives 4242,64 m as shown; with 14,14 s the product would be 4242,00 m.
void TestShotTable::exportedTimeGivesTheShownRange()
{
    // A pupil checks s = v₀ · t in a spreadsheet from the exported cells; the
    // product must give the range the window shows, to its last digit.
    QFETCH(int, h0);
    QFETCH(int, v0);
    QFETCH(int, g);
    const ShotLog log = shotsFired({{h0, v0, g, {}}});
    const QStringList fields = ShotTableText::tabSeparated(log.shots())
                                   .split(QLatin1Char('\n'))
                                   .at(1)
                                   .split(QLatin1Char('\t'));
    const auto number = [&](ShotTableText::Column column) {
        // The exported columns leave the swatch out.
        const int at = column > ShotTableText::Swatch ? column - 1 : column;
        return QLocale(QLocale::Czech).toDouble(fields.at(at));
    };
    const double product = number(ShotTableText::Speed) * number(ShotTableText::Time);
    const QString shown = ShotTableText::cell(log.shots().first(), ShotTableText::Range);
    QCOMPARE(NumberText::fixed2(product), shown);
}

// An accepted guess has metres and an empty problem; a refused one has no metres and a message. A
// decimal comma is read even in the C locale, while the example inside the message is written in
// the given locale. A negative number gets its own message, not the one for unreadable text.
void TestShotTable::readGuess_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("metres");
    QTest::addColumn<QString>("problem");
    const QLocale czech(QLocale::Czech);
    const QLocale c(QLocale::C);
    const auto none = std::optional<double>();
    QTest::newRow("cs: comma") << czech << "212,5" << std::optional<double>(212.5) << "";
    QTest::newRow("cs: spaces round") << czech << " 30 " << std::optional<double>(30.0) << "";
    QTest::newRow("cs: zero") << czech << "0" << std::optional<double>(0.0) << "";
    QTest::newRow("cs: the largest, written out")
        << czech << "5000,00" << std::optional<double>(5000.0) << "";
    QTest::newRow("cs: a thousands space")
        << czech << "1 000" << none << "Zadejte číslo, například 212,5.";
    QTest::newRow("cs: a plus sign") << czech << "+5" << none << "Zadejte číslo, například 212,5.";
    QTest::newRow("C: point") << c << "212.5" << std::optional<double>(212.5) << "";
    QTest::newRow("C: a comma typed") << c << "212,5" << std::optional<double>(212.5) << "";
    QTest::newRow("C: letters, the example in points")
        << c << "abc" << none << "Zadejte číslo, například 212.5.";
    QTest::newRow("C: minus") << c << "-0,5" << none << "Dolet nemůže být záporný.";
}

void TestShotTable::readGuess()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, metres);
    const PredictionText::Guess guess = PredictionText::readGuess(typed, locale);
    QCOMPARE(guess.metres, metres);
    QTEST(guess.problem, "problem");
}

void TestShotTable::resultLine_data()
{
    QTest::addColumn<double>("prediction");
    QTest::addColumn<std::optional<double>>("range");
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<double>>("error");
    // About 221.3133 m. The percentage is taken from this range and not from the prediction:
    // -21.3133 / 221.3133 gives -9,6 %, where dividing by 200 would give -10,7 %.
    const std::optional<double> range = 200.0 * std::sqrt(2 * 6.0 / 9.8);
    QTest::newRow("short of the range")
        << 200.0 << range
        << QStringLiteral("odhad 200 m · dolet 221,31 m · chyba -21,31 m (-9,6 %)")
        << std::optional<double>(-21.31);
    QTest::newRow("beyond the range")
        << 250.0 << range
        << QStringLiteral("odhad 250 m · dolet 221,31 m · chyba +28,69 m (+13,0 %)")
        << std::optional<double>(28.69);
    QTest::newRow("exact") << 221.31 << range
                           << QStringLiteral(
                                  "odhad 221,31 m · dolet 221,31 m · chyba 0,00 m (0,0 %)")
                           << std::optional<double>(0.0);
    // Without a range there is nothing to subtract from, so the line says so in words and error()
    // returns an empty value.
    QTest::newRow("never lands") << 100.0 << std::optional<double>()
                                 << QStringLiteral(
                                        "odhad 100 m · koule nikdy nedopadne, chybu nelze určit")
                                 << std::optional<double>();
}

void TestShotTable::resultLine()
{
    QFETCH(double, prediction);
    QFETCH(std::optional<double>, range);
    QFETCH(std::optional<double>, error);
    QTEST(PredictionText::resultLine(prediction, range), "line");
    const auto computed = PredictionText::error(prediction, range);
    QCOMPARE(computed.has_value(), error.has_value());
    // The expected errors are written to two decimals, so half a hundredth is allowed. For the
    // exact guess the computed error is -0.0033 and still passes as 0.
    if (error)
        QVERIFY(std::abs(*computed - *error) < 0.005);
}

// Starting from a pixel, the round trip through metres must return exactly the same column.
// Starting from metres it can't be exact, since imageX() gives a whole pixel, so 200 m only has to
// come back within one column.
void TestShotTable::clickColumnMapsBackToItsMetres()
{
    SceneGeometry::Frame frame;
    frame.origin = QPoint(57, 429);
    frame.xScale = SceneGeometry::defaultXScale();
    for (int x = frame.origin.x(); x < 737; ++x)
        QCOMPARE(SceneGeometry::imageX(frame, SceneGeometry::metresAtImageX(frame, x)), x);
    // A click on the column of 200 m reads as 200 m to within a column's width.
    const double column = 1 / (frame.xScale * 0.1);
    const double read = SceneGeometry::metresAtImageX(frame, SceneGeometry::imageX(frame, 200.0));
    QVERIFY2(std::abs(read - 200.0) < column, qPrintable(QString::number(read)));
}

// Runs on a QCoreApplication, so nothing tested here may need a QGuiApplication. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestShotTable)
#include "tst_shottable.moc"
