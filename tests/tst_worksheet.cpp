// SPDX-License-Identifier: GPL-3.0-or-later
// The homework made from the class's shots: how many exercises and from
// which shots, and answers that follow from the numbers the pupils read.
#include "model/Worksheet.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// The log after firing these launches; a shot without gravity never lands.
QList<LoggedShot> lessonOf(const QList<std::array<double, 3>>& launches)
{
    ShotLog log;
    for (const auto& [h0, v0, g] : launches) {
        FlightModel flight;
        flight.h0 = h0;
        flight.v0 = v0;
        flight.g = g;
        log.fire(flight);
    }
    return log.shots();
}

using Lesson = QList<std::array<double, 3>>;

// A quantity as the text gives it: "h₀ = 4,20 m" gives 4.2 for "h₀".
double given(const QString& text, const QString& symbol)
{
    const QRegularExpression pattern(QRegularExpression::escape(symbol) +
                                     QStringLiteral(" = (-?[0-9]+,[0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nan("");
    return QLocale(QLocale::Czech).toDouble(match.captured(1));
}

// The result at the end of an answer's line: "… ≐ 221,31 m" gives 221.31.
double result(const QString& line)
{
    const QRegularExpression pattern(QStringLiteral("≐ ([0-9]+,[0-9]+) "));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nan("");
    return QLocale(QLocale::Czech).toDouble(match.captured(1));
}

} // namespace

class TestWorksheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void exercisesFromTheShots_data();
    void exercisesFromTheShots();
    void answersFollowFromTheQuestion_data();
    void answersFollowFromTheQuestion();
    void textInSchoolNotation();
};

void TestWorksheet::exercisesFromTheShots_data()
{
    QTest::addColumn<Lesson>("launches");
    // The shots' numbers the exercises are made from, in order; 0 for a
    // launch filled in.
    QTest::addColumn<QList<int>>("fromShots");

    QTest::newRow("no shot yet: three filled in") << Lesson{} << QList<int>{0, 0, 0};
    QTest::newRow("one shot: asked the other way round")
        << Lesson{{4.2, 180, 9.8}} << QList<int>{0, 0, 1};
    QTest::newRow("three shots, one never lands: the class's first")
        << Lesson{{6, 200, 9.8}, {2, 300, 0}, {4.2, 180, 9.8}} << QList<int>{1, 0, 3};
    QTest::newRow("a repeated launch once, newest kept")
        << Lesson{{6, 200, 9.8}, {4.2, 180, 9.8}, {6, 200, 9.8}, {1, 150, 1.6}}
        << QList<int>{2, 3, 4};
    QTest::newRow("seven shots: the five newest")
        << Lesson{{1, 150, 9.8}, {2, 160, 9.8}, {3, 170, 9.8}, {4, 180, 9.8},
                  {5, 190, 9.8}, {6, 200, 9.8}, {7, 210, 9.8}}
        << QList<int>{3, 4, 5, 6, 7};
}

void TestWorksheet::exercisesFromTheShots()
{
    QFETCH(Lesson, launches);
    QFETCH(QList<int>, fromShots);
    const QList<Worksheet::Exercise> exercises = Worksheet::exercises(lessonOf(launches));
    QList<int> numbers;
    for (const Worksheet::Exercise& exercise : exercises)
        numbers.append(exercise.shotNumber.value_or(0));
    QCOMPARE(numbers, fromShots);
    // One exercise the other way round, the last.
    for (int i = 0; i < exercises.size(); ++i)
        QCOMPARE(exercises[i].kind == Worksheet::Exercise::Kind::LaunchSpeed,
                 i == exercises.size() - 1);
    // No two exercises alike.
    QStringList questions;
    for (const Worksheet::Exercise& exercise : exercises)
        questions.append(exercise.question());
    questions.removeDuplicates();
    QCOMPARE(questions.size(), exercises.size());
}

void TestWorksheet::answersFollowFromTheQuestion_data()
{
    QTest::addColumn<Lesson>("launches");
    QTest::newRow("the default shot and two more")
        << Lesson{{6, 200, 9.8}, {4.2, 180, 9.8}, {2.5, 250, 9.8}};
    QTest::newRow("the ends of the sliders")
        << Lesson{{0.1, 150, 20}, {10, 300, 0.1}, {10, 150, 20}, {0.1, 300, 0.1}};
    QTest::newRow("the Moon") << Lesson{{6, 200, 1.6}};
}

void TestWorksheet::answersFollowFromTheQuestion()
{
    QFETCH(Lesson, launches);
    for (const Worksheet::Exercise& exercise : Worksheet::exercises(lessonOf(launches))) {
        const QString question = exercise.question();
        const QStringList answer = exercise.answer();
        QCOMPARE(answer.size(), 2);
        FlightModel flight;
        flight.h0 = given(question, QStringLiteral("h₀"));
        flight.g = given(question, QStringLiteral("g"));
        // The time the model gives for the numbers printed, to the two
        // decimals the answer shows.
        QCOMPARE(result(answer[0]), std::round(flight.landingTime() * 100) / 100);
        if (exercise.kind == Worksheet::Exercise::Kind::TimeAndRange) {
            flight.v0 = given(question, QStringLiteral("v₀"));
            QCOMPARE(result(answer[1]), std::round(flight.landingDistance() * 100) / 100);
        } else {
            // The speed found gives back the range asked about: rounded to
            // hundredths of m/s, it is off by at most half of one times t.
            const double range = given(question, QStringLiteral("s"));
            flight.v0 = result(answer[1]);
            QVERIFY2(std::abs(flight.landingDistance() - range) <=
                         0.005 * flight.landingTime() + 1e-9,
                     qPrintable(question + QLatin1Char(' ') + answer[1]));
            // And it is the speed of the shot the class fired.
            QCOMPARE(flight.v0, launches.last()[1]);
        }
    }
}

void TestWorksheet::textInSchoolNotation()
{
    const QList<Worksheet::Exercise> exercises =
        Worksheet::exercises(lessonOf({{4.2, 180, 9.8}, {6, 200, 9.8}}));
    QCOMPARE(exercises[0].question(), QStringLiteral("h₀ = 4,20 m, v₀ = 180,00 m/s, g = 9,80 m/s²: "
                                                     "vypočítej dobu letu a dolet."));
    QCOMPARE(exercises[0].answer(),
             QStringList({QStringLiteral("t = √(2h₀ / g) = √(2 · 4,20 / 9,80) s ≐ 0,93 s"),
                          QStringLiteral("s = v₀ · √(2h₀ / g) = 180,00 · √(2 · 4,20 / 9,80) m "
                                         "≐ 166,65 m")}));
    QCOMPARE(exercises.last().question(),
             QStringLiteral("h₀ = 6,00 m, s = 221,31 m, g = 9,80 m/s²: "
                            "vypočítej počáteční rychlost v₀."));
    QCOMPARE(exercises.last().answer(),
             QStringList({QStringLiteral("t = √(2h₀ / g) = √(2 · 6,00 / 9,80) s ≐ 1,11 s"),
                          QStringLiteral("v₀ = s / √(2h₀ / g) = 221,31 / √(2 · 6,00 / 9,80) m/s "
                                         "≐ 200,00 m/s")}));
}

QTEST_GUILESS_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
