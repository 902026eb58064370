// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LessonPageText.h"

#include <QCoreApplication>

#include "model/GraphText.h"
#include "model/NumberText.h"

namespace LessonPageText {

QString lessonTitle()
{
    return QCoreApplication::translate("LessonPageText", "Zorbalet – vodorovný vrh z výšky");
}

// Each arg fills the lowest marker left, so the calls must stay in the order day, month, year,
// time. The inserted texts are digits and a colon and cannot be mistaken for markers. "H:mm"
// leaves the hour unpadded but not the minutes: 9:05.
QString printedAt(const QDateTime& when)
{
    // The Czech way whatever the machine's locale, as the rest of the page.
    return QCoreApplication::translate("LessonPageText", "Vytištěno %1. %2. %3 v %4")
        .arg(when.date().day())
        .arg(when.date().month())
        .arg(when.date().year())
        .arg(when.time().toString(QStringLiteral("H:mm")));
}

QString legendLine(const LoggedShot& shot)
{
    // The range is read only when there is one; a shot without a landing gets words in its place.
    const QString range = shot.range
                              ? QCoreApplication::translate("LessonPageText", "dolet %1 m")
                                    .arg(NumberText::fixed2(*shot.range))
                              : QCoreApplication::translate("LessonPageText", "nikdy nedopadne");
    // All six texts go in with one arg call, which takes strings only, hence the number is turned
    // into text first. A translation may reorder the markers, as each is matched by its number.
    return QCoreApplication::translate("LessonPageText",
                                       "Výstřel %1 (%2): h₀ = %3 m, v₀ = %4 m/s, g = %5 m/s², %6")
        .arg(NumberText::integer(shot.number), GraphText::colourName(shot.colourIndex),
             NumberText::fixed2(shot.h0), NumberText::fixed2(shot.v0), NumberText::fixed2(shot.g),
             range);
}

QString noShotsYet()
{
    return QCoreApplication::translate("LessonPageText", "Zatím nebyl vystřelen žádný výstřel.");
}

QString tableTitle()
{
    return QCoreApplication::translate("LessonPageText", "Tabulka výstřelů");
}

// The words call it the last shot, but only its number is read here, so the caller has to pass the
// latest one.
QString solutionTitle(const LoggedShot& shot)
{
    return QCoreApplication::translate("LessonPageText", "Řešení posledního výstřelu (č. %1)")
        .arg(NumberText::integer(shot.number));
}

QString worksheetTitle()
{
    return QCoreApplication::translate("LessonPageText", "Pracovní list");
}

QString worksheetHeader()
{
    return QCoreApplication::translate(
        "LessonPageText", "Jméno: ______________________   Třída: ________   Datum: ____________");
}

QString worksheetIntro()
{
    return QCoreApplication::translate(
        "LessonPageText", "Koule je vystřelena vodorovně z výšky h₀ rychlostí v₀ při tíhovém "
                          "zrychlení g; odpor vzduchu zanedbej.");
}

QString answerKeyTitle()
{
    return QCoreApplication::translate("LessonPageText", "Pracovní list – řešení");
}

// The note matters because the two ways differ: 6 m at 9.8 m/s² and 200 m/s gives 221.31 m from
// the unrounded time, but 222.00 m from the rounded 1.11 s.
QString answerKeyNote()
{
    return QCoreApplication::translate(
        "LessonPageText", "Pro učitele. Výsledky jsou zaokrouhleny na dvě desetinná místa; "
                          "dolet je počítán z nezaokrouhlené doby letu.");
}

// The index counts from zero, so the first exercise, index 0, reads "1.".
QString exerciseNumber(int index)
{
    return NumberText::integer(index + 1) + QLatin1Char('.');
}

} // namespace LessonPageText
