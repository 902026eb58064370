// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"

#include <QDateTime>
#include <QString>

// The words on the pages a teacher takes home from the lesson: the lesson
// with its picture, the worksheet and its answer key.
namespace LessonPageText {

QString lessonTitle();
// "Vytištěno 16. 12. 2026 v 9:05"
QString printedAt(const QDateTime& when);
// The legend's line for a trail on the picture: "Výstřel 2 (červená):
// h₀ = 6,00 m, v₀ = 200,00 m/s, g = 9,80 m/s², dolet 221,31 m".
QString legendLine(const LoggedShot& shot);
QString noShotsYet();
QString tableTitle();
// "Řešení posledního výstřelu (č. 3)"
QString solutionTitle(const LoggedShot& shot);

QString worksheetTitle();
QString worksheetHeader(); // the lines for the pupil's name, class and date
QString worksheetIntro();
QString answerKeyTitle();
QString answerKeyNote();
// The exercise's number before its text: "1."
QString exerciseNumber(int index);

} // namespace LessonPageText
