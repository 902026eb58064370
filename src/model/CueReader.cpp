// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CueReader.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace {

// Turns the bytes of a caption file into a list of cues, or into one error with its line.
// readCues() decodes and splits the text, then walks it block by block; timing() and timestamp()
// parse a timing line by passing along one shared position, which each helper moves past what it
// has read. The first refusal ends the reading and drops the cues gathered so far. The cues come
// out ordered by start time, and cueAt() searches them from the back.
constexpr QStringView kArrow = u"-->";

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Digits from `at` on; returns how many, and their value in `value`.
// More than nine are refused so that the value cannot overflow.
int digits(QStringView line, qsizetype& at, qint64& value)
{
    value = 0;
    int count = 0;
    while (at < line.size() && line[at].isDigit() && line[at].unicode() < 128) {
        // The tenth digit gives -1, which fails the callers' checks for at least one, exactly two
        // or exactly three digits alike.
        if (++count > 9)
            return -1;
        value = value * 10 + (line[at].unicode() - u'0');
        ++at;
    }
    return count;
}

// Moves on only when the character matches, so a caller can also use it to test for an optional
// one.
bool expect(QStringView line, qsizetype& at, char16_t c)
{
    if (at >= line.size() || line[at] != c)
        return false;
    ++at;
    return true;
}

// [hours:]mm:ss.ttt, hours of any number of digits, the rest of exactly
// two or three; minutes and seconds below 60.
std::optional<qint64> timestamp(QStringView line, qsizetype& at)
{
    qint64 first = 0, minutes = 0, seconds = 0, millis = 0, hours = 0;
    const int firstDigits = digits(line, at, first);
    if (firstDigits < 1 || !expect(line, at, u':'))
        return std::nullopt;
    if (digits(line, at, minutes) != 2)
        return std::nullopt;
    // A second colon decides what the first field was. "01:02.500" has none, so 1 and 2 become
    // minutes and seconds, 62,500 ms; "1:00:02.500" has one, so the 1 is hours, 3,602,500 ms.
    if (expect(line, at, u':')) {
        hours = first;
        if (digits(line, at, seconds) != 2)
            return std::nullopt;
    } else {
        // Without hours the first field is the minutes, of two digits.
        if (firstDigits != 2)
            return std::nullopt;
        // The seconds must be taken over before the minutes are overwritten.
        seconds = minutes;
        minutes = first;
    }
    if (!expect(line, at, u'.') || digits(line, at, millis) != 3 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

void skipBlanks(QStringView line, qsizetype& at)
{
    while (at < line.size() && isBlank(line[at]))
        ++at;
}

struct Timing
{
    qint64 start = 0;
    qint64 end = 0;
};

std::optional<Timing> timing(QStringView line)
{
    qsizetype at = 0;
    const auto start = timestamp(line, at);
    if (!start)
        return std::nullopt;
    // Blanks around the arrow may be missing altogether: "00:01.000-->00:02.000" is read too.
    skipBlanks(line, at);
    if (!line.sliced(at).startsWith(kArrow))
        return std::nullopt;
    at += kArrow.size();
    skipBlanks(line, at);
    const auto end = timestamp(line, at);
    // Cue settings may follow, after white space.
    if (!end || (at < line.size() && !isBlank(line[at])))
        return std::nullopt;
    return Timing{*start, *end};
}

// Lines end with CR LF, LF or CR.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.sliced(from, i - from));
        // CR LF counts as one ending; taken as two, it would put an empty line after every line
        // and so end every block early.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        from = i + 1;
    }
    // Text after the last line ending is still a line, but an ending at the very end adds no empty
    // one.
    if (from < text.size())
        lines.append(text.sliced(from));
    return lines;
}

bool isHeaderLine(QStringView line)
{
    // The exact match is tried first, so a longer line that starts with the word is sure to have a
    // character at index 6.
    return line == u"WEBVTT" || (line.startsWith(u"WEBVTT") && isBlank(line[6]));
}

bool isSkippedBlock(QStringView line)
{
    for (const QStringView word : {u"NOTE", u"STYLE", u"REGION"})
        if (line == word || (line.startsWith(word) && isBlank(line[word.size()])))
            return true;
    return false;
}

CueReading refuse(qsizetype line, const QString& why)
{
    // Callers count lines from 0, the reported number starts at 1.
    return {{}, why, int(line + 1)};
}

} // namespace

CueReading readCues(const char* data, qsizetype size)
{
    QString text = QString::fromUtf8(data, size);
    // A byte order mark would otherwise stand before "WEBVTT" and fail the header check.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QChar(0), QChar(0xFFFD));
    const QStringList lines = splitLines(text);

    if (lines.isEmpty() || !isHeaderLine(lines[0]))
        return refuse(0, QStringLiteral("the file does not begin with \"WEBVTT\""));
    qsizetype i = 1;
    // The header runs up to the first blank line.
    for (; i < lines.size() && !lines[i].isEmpty(); ++i)
        if (lines[i].contains(kArrow))
            return refuse(i, QStringLiteral("a cue without a blank line after the header"));

    CueReading reading;
    while (i < lines.size()) {
        // Only a line with nothing in it separates blocks; one of spaces counts as content.
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        if (isSkippedBlock(lines[i])) {
            while (i < lines.size() && !lines[i].isEmpty())
                ++i;
            continue;
        }
        Cue cue;
        if (!lines[i].contains(kArrow)) {
            // An identifier, or a block that is no cue at all.
            if (i + 1 >= lines.size() || !lines[i + 1].contains(kArrow))
                return refuse(i, QStringLiteral("a block without a cue timing"));
            // Steps on to the timing line, which the check above has shown to exist.
            cue.id = lines[i++];
        }
        const auto times = timing(lines[i]);
        if (!times)
            return refuse(i, QStringLiteral("a broken timing, expected \"[hh:]mm:ss.ttt --> "
                                            "[hh:]mm:ss.ttt\""));
        // Equal times are refused as well, so each cue lasts at least 1 ms.
        if (times->end <= times->start)
            return refuse(i, QStringLiteral("the cue ends before it starts"));
        // Equal starts are allowed. This order is what lets cueAt() take the last match as the
        // later cue.
        if (!reading.cues.isEmpty() && times->start < reading.cues.last().startMs)
            return refuse(i, QStringLiteral("the cue starts before the one above it"));
        cue.startMs = times->start;
        cue.endMs = times->end;
        QStringList textLines;
        for (++i; i < lines.size() && !lines[i].isEmpty(); ++i) {
            if (lines[i].contains(kArrow))
                return refuse(i, QStringLiteral("a timing inside a cue's text"));
            textLines.append(lines[i]);
        }
        cue.text = textLines.join(u'\n');
        reading.cues.append(cue);
    }
    return reading;
}

const Cue* cueAt(const QList<Cue>& cues, qint64 ms)
{
    // With cues at 0–5000 and 3000–4000 ms, 3500 finds the second and 4500 the first again. The
    // result points into the list, so it lasts no longer than the list stays unchanged.
    for (qsizetype i = cues.size() - 1; i >= 0; --i)
        if (cues[i].startMs <= ms && ms < cues[i].endMs)
            return &cues[i];
    return nullptr;
}
