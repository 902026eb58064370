// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CueReader.h"
#include "model/WaveReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QTest>
#include <QtEndian>

#include <cmath>

#include <cstring>
#include <memory>

// QTest moves its column values through the meta-type system, and readsValidFiles_data has a
// column of this type. The macro has to stand at global scope, ahead of the first use of the type
// in a column.
Q_DECLARE_METATYPE(QList<Cue>)

namespace {

// The reader gets the bytes in an allocation of exactly their size, so that a
// byte read past the end lands where the sanitizer build stops.
CueReading readExactly(const QByteArray& file, qsizetype length)
{
    // Length 0 still allocates one byte; each other length gets exactly that many and no
    // terminator. For a length of 7, index 6 is the last byte that may be read and index 7 is
    // already outside the allocation.
    const auto copy = std::make_unique<char[]>(std::size_t(std::max<qsizetype>(length, 1)));
    std::memcpy(copy.get(), file.constData(), std::size_t(length));
    // The buffer is freed when this returns, so a reading may not keep pointers into it: the
    // callers look at its cues and its error text afterwards.
    return readCues(copy.get(), length);
}

// The identifier comes last here, so that it can be left out, but first in Cue itself. The order
// in the braces below follows the struct.
Cue cue(qint64 startMs, qint64 endMs, const QString& text, const QString& id = {})
{
    return Cue{id, startMs, endMs, text};
}

// Bytes rather than a QString, because QVERIFY2 takes its message as a plain C string. In
// neverReadsPastATruncatedFile it is also called for readings that succeeded, where it merely adds
// the two fields as they are.
QByteArray describe(const CueReading& reading)
{
    return QStringLiteral("line %1: %2").arg(reading.errorLine).arg(reading.error).toUtf8();
}

// The sentences of the explanation as the captions split them.
QStringList sentences(const QString& text)
{
    // Line breaks and runs of spaces first become single spaces. The split then falls on white
    // space that follows a full stop, an exclamation mark or a question mark; the lookbehind
    // leaves that mark with its sentence. "Ano. Kolik je 3.5?" gives two sentences, since no space
    // follows the point in 3.5. An abbreviation followed by a space would count as a sentence end.
    return text.simplified().split(QRegularExpression(QStringLiteral("(?<=[.!?])\\s+")),
                                   Qt::SkipEmptyParts);
}

// How loud the recording is in each 10-ms window, in dB below full scale.
constexpr int kWindowMs = 10;
// The samples are taken as 16-bit and mono; the caller checks the channel count first. At 44100
// samples a second the window is 44100 / 100 = 441 samples. Element i of the result covers the
// time from 10·i to 10·i + 10 ms.
QList<double> loudness(const WaveSound& sound)
{
    const qsizetype window = sound.sampleRate / (1000 / kWindowMs);
    QList<double> dbfs;
    // The positions count samples while sampleBytes counts bytes, hence the factor 2. A remainder
    // shorter than a whole window is left out, so the last few milliseconds of a recording may
    // have no element.
    for (qsizetype from = 0; (from + window) * 2 <= sound.sampleBytes; from += window) {
        double energy = 0.0;
        for (qsizetype i = from; i < from + window; ++i) {
            const double x = qFromLittleEndian<qint16>(sound.samples + 2 * i);
            energy += x * x;
        }
        // The mean square is set against the square of full scale, 32768. A steady amplitude of
        // about 328 is a hundredth of full scale and gives -40 dB. The tiny addend keeps the
        // logarithm finite: pure silence comes out as -120 dB.
        dbfs.append(10.0 * std::log10(energy / double(window) / (32768.0 * 32768.0) + 1e-12));
    }
    return dbfs;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table of rows for the slot it is named after. The tests of the reader go through
// readExactly; the lookup of a cue by time works on a list made by hand. The last test holds the
// embedded captions against the texts in res/ and against the loudness of the recording they
// belong to.
class TestCueReader : public QObject
{
    Q_OBJECT

private slots:
    void readsValidFiles_data();
    void readsValidFiles();
    void refusesMalformedFiles_data();
    void refusesMalformedFiles();
    void neverReadsPastATruncatedFile();
    void findsTheCueAtATime_data();
    void findsTheCueAtATime();
    void embeddedCaptionsFollowTheText_data();
    void embeddedCaptionsFollowTheText();
};

void TestCueReader::readsValidFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Cue>>("cues");

    QTest::newRow("header only") << QByteArray("WEBVTT\n") << QList<Cue>{};
    QTest::newRow("header without a line end") << QByteArray("WEBVTT") << QList<Cue>{};
    QTest::newRow("one cue without hours")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.500\nAhoj\n")
        << QList<Cue>{cue(1000, 2500, "Ahoj")};
    // One hour and one millisecond is 3600001 ms. The end has three digits of hours, so the hours
    // field may not be read as a fixed width of two.
    QTest::newRow("hours, and more than two of them")
        << QByteArray("WEBVTT\n\n01:00:00.001 --> 123:00:00.000\nx\n")
        << QList<Cue>{cue(3600001, 123 * 3600000LL, "x")};
    // A line directly above a timing becomes the cue's id, whether a word or a number. The lines
    // of the text stay joined by a line feed.
    QTest::newRow("identifiers and multi-line text")
        << QByteArray("WEBVTT\n\nprvní\n00:00:01.000 --> 00:00:02.000\nDělo\nvystřelí\n\n"
                      "2\n00:00:02.000 --> 00:00:03.000\nkouli.\n")
        << QList<Cue>{cue(1000, 2000, "Dělo\nvystřelí", "první"), cue(2000, 3000, "kouli.", "2")};
    // The mark is three bytes ahead of the header and must not count as part of it. Its last
    // escape ends before the W because W is no hexadecimal digit; a header starting with A to F
    // would be swallowed by the escape.
    QTest::newRow("header text, header lines, byte order mark, CR LF")
        << QByteArray("\xEF\xBB\xBFWEBVTT - titulky\r\nKind: captions\r\nLanguage: cs\r\n\r\n"
                      "00:00.000 --> 00:01.000\r\nA\r\n")
        << QList<Cue>{cue(0, 1000, "A")};
    QTest::newRow("lines ending with CR alone")
        << QByteArray("WEBVTT\r\r00:00.000 --> 00:01.000\rA\rB\r")
        << QList<Cue>{cue(0, 1000, "A\nB")};
    QTest::newRow("cue settings, no spaces around the arrow, several blank lines")
        << QByteArray("WEBVTT\n\n\n\n00:00.500-->00:01.000 align:center line:90%\nA\n\n\n")
        << QList<Cue>{cue(500, 1000, "A")};
    QTest::newRow("notes and a style block are skipped")
        << QByteArray("WEBVTT\n\nNOTE made by hand\nsecond line\n\nSTYLE\n::cue { color: "
                      "white }\n\n00:00.000 --> 00:01.000\nA\n\nNOTE\n")
        << QList<Cue>{cue(0, 1000, "A")};
    // Equal starts are in order; the refused row "time goes backwards" shows the other side of
    // that rule. The cues are expected in file order, although B ends before A.
    QTest::newRow("overlapping cues with equal starts")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:05.000\nA\n\n00:01.000 --> 00:02.000\nB\n")
        << QList<Cue>{cue(1000, 5000, "A"), cue(1000, 2000, "B")};
    QTest::newRow("a cue with no text")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n") << QList<Cue>{cue(1000, 2000, "")};
}

void TestCueReader::readsValidFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Cue>, cues);

    // Success is checked before the cues, so that a refusal shows the reader's own line and
    // message instead of a mismatch of lists.
    const CueReading reading = readExactly(file, file.size());
    QVERIFY2(reading.ok(), describe(reading));
    QCOMPARE(reading.cues, cues);
}

// Lines count from 1, and the expected number is that of the first line at fault. With the header
// alone the line under test is the third; with a good cue in front it is 2 + 3 + 1 = 6.
void TestCueReader::refusesMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");

    const QByteArray header = "WEBVTT\n\n";                   // lines 1 and 2
    const QByteArray good = "00:01.000 --> 00:02.000\nA\n\n"; // lines 3 to 5

    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("not WEBVTT first") << QByteArray("\nWEBVTT\n") << 1;
    QTest::newRow("lower case header") << QByteArray("webvtt\n") << 1;
    QTest::newRow("header glued to text") << QByteArray("WEBVTTX\n") << 1;
    QTest::newRow("a cue in the header") << QByteArray("WEBVTT\n00:01.000 --> 00:02.000\nA\n") << 2;
    // The good cue starts at 1000 ms and this one at 999 ms: one millisecond back is enough for a
    // refusal.
    QTest::newRow("time goes backwards") << header + good + "00:00.999 --> 00:03.000\nB\n" << 6;
    QTest::newRow("end before start") << header + "00:02.000 --> 00:01.000\nA\n" << 3;
    QTest::newRow("end equal to start") << header + "00:02.000 --> 00:02.000\nA\n" << 3;
    QTest::newRow("one-digit minutes") << header + "0:01.000 --> 00:02.000\nA\n" << 3;
    QTest::newRow("two-digit milliseconds") << header + "00:01.00 --> 00:02.000\nA\n" << 3;
    QTest::newRow("comma for the point") << header + "00:01,000 --> 00:02.000\nA\n" << 3;
    // The end, 62 seconds, is later than the start, so the order of the times gives no ground for
    // refusal. What remains is the seconds field itself; the rows on sixty minutes and on the
    // hours are built the same way.
    QTest::newRow("sixty seconds") << header + "00:60.000 --> 01:02.000\nA\n" << 3;
    QTest::newRow("sixty minutes") << header + "01:60:00.000 --> 02:00:00.000\nA\n" << 3;
    QTest::newRow("no end") << header + "00:01.000 -->\nA\n" << 3;
    QTest::newRow("no arrow") << header + "00:01.000 00:02.000\nA\n" << 3;
    QTest::newRow("settings glued to the end") << header + "00:01.000 --> 00:02.000x\nA\n" << 3;
    QTest::newRow("hours beyond reason")
        << header + "1234567890:00:00.000 --> 1234567891:00:00.000\nA\n"
        << 3;
    QTest::newRow("identifier with nothing after it") << header + "cue-1\n" << 3;
    QTest::newRow("identifier and a text, no timing") << header + good + "cue-1\nA\n" << 6;
    QTest::newRow("a timing inside the text")
        << header + "00:01.000 --> 00:02.000\nA\n00:02.000 --> 00:03.000\n"
        << 5;
}

void TestCueReader::refusesMalformedFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);

    const CueReading reading = readExactly(file, file.size());
    QVERIFY2(!reading.ok(), "accepted");
    // Cues read before the fault are dropped too. In the rows that begin with a good cue, a reader
    // handing over that cue would fail here.
    QVERIFY(reading.cues.isEmpty());
    QCOMPARE(reading.errorLine, line);
}

void TestCueReader::neverReadsPastATruncatedFile()
{
    // Cut anywhere, a file either is refused at a line it has, or gives the
    // whole file's first cues, of which only the last may have lost text
    // (a cut inside the header's "WEBVTT" or a timing is refused).
    const QByteArray file =
        "WEBVTT\n\nNOTE x\n\nprvní\n00:00:01.000 --> 00:00:02.000 align:center\n"
        "Teď si ukážeme\nvodorovný vrh.\n\n00:02.500 --> 00:04.000\nDělo.\n";
    const QList<Cue> whole = readExactly(file, file.size()).cues;
    // The loop below indexes the whole reading by the cut one's positions, and this also shows
    // that the uncut file was accepted.
    QCOMPARE(whole.size(), 2);

    // Both ends are included: length 0 is the empty file, and the last pass reads the file uncut.
    for (qsizetype length = 0; length <= file.size(); ++length) {
        const CueReading reading = readExactly(file, length);
        const QByteArray what = QByteArray::number(length) + " of " +
                                QByteArray::number(file.size()) + " bytes: " + describe(reading);
        if (!reading.ok()) {
            QVERIFY2(reading.cues.isEmpty(), what);
            QVERIFY2(reading.errorLine >= 1 &&
                         reading.errorLine <= file.left(length).count('\n') + 1,
                     what);
            continue;
        }
        QVERIFY2(reading.cues.size() <= whole.size(), what);
        for (qsizetype i = 0; i < reading.cues.size(); ++i) {
            const Cue& got = reading.cues[i];
            const Cue& full = whole[i];
            const bool last = i == reading.cues.size() - 1;
            // The id and the times must be whole even in the last cue, since a shortened time such
            // as 00:04.0 would otherwise slip through as another value.
            QVERIFY2(got.id == full.id && got.startMs == full.startMs && got.endMs == full.endMs,
                     what);
            // A cut through a letter's bytes leaves a replacement character.
            QString text = got.text;
            if (last && text.endsWith(QChar::ReplacementCharacter))
                text.chop(1);
            QVERIFY2(last ? full.text.startsWith(text) : text == full.text, what);
        }
    }
}

// A cue holds from its start up to, but not including, its end: 1000 and 1999 are in A, 2000 is
// not.
void TestCueReader::findsTheCueAtATime_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text"); // null: no cue

    QTest::newRow("before the first") << qint64(999) << QString();
    QTest::newRow("at the first's start") << qint64(1000) << QStringLiteral("A");
    QTest::newRow("just before its end") << qint64(1999) << QStringLiteral("A");
    QTest::newRow("at its end, in a pause") << qint64(2000) << QString();
    QTest::newRow("at the next start") << qint64(2500) << QStringLiteral("B");
    // At 3500 ms both B (2500 to 4000) and C (3000 to 3700) hold, and the one that started later
    // wins. At 3800 ms C is over and the lookup has to come back to B, so looking at the latest
    // start alone is not enough.
    QTest::newRow("where a later cue overlaps") << qint64(3500) << QStringLiteral("C");
    QTest::newRow("after the later one, still in B") << qint64(3800) << QStringLiteral("B");
    QTest::newRow("after all") << qint64(4000) << QString();
    QTest::newRow("negative") << qint64(-1) << QString();
}

void TestCueReader::findsTheCueAtATime()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);

    const QList<Cue> cues{cue(1000, 2000, "A"), cue(2500, 4000, "B"), cue(3000, 3700, "C")};
    const Cue* found = cueAt(cues, ms);
    QCOMPARE(found ? found->text : QString(), text);
    // A null and an empty QString compare as equal, so the comparison above cannot tell a missing
    // cue from one without text. This one does.
    QCOMPARE(found == nullptr, text.isNull());
}

void TestCueReader::embeddedCaptionsFollowTheText_data()
{
    QTest::addColumn<QString>("cueFile");
    QTest::addColumn<QString>("spokenFile");  // in res/
    QTest::addColumn<QString>("writtenFile"); // in res/
    QTest::addColumn<QString>("recording");

    QTest::newRow("Czech") << QStringLiteral(":/WAVE/commentary.vtt")
                           << QStringLiteral("commentary.txt")
                           << QStringLiteral("commentary-captions.txt")
                           << QStringLiteral(":/WAVE/SND_KOMENT");
    // A Slovak class hears the Czech voice.
    QTest::newRow("Slovak") << QStringLiteral(":/WAVE/commentary-sk.vtt")
                            << QStringLiteral("commentary.txt")
                            << QStringLiteral("commentary-captions-sk.txt")
                            << QStringLiteral(":/WAVE/SND_KOMENT");
    QTest::newRow("English") << QStringLiteral(":/WAVE/commentary-en.vtt")
                             << QStringLiteral("commentary-en.txt")
                             << QStringLiteral("commentary-captions-en.txt")
                             << QStringLiteral(":/WAVE/SND_KOMENT_EN");
}

// Three things have to agree: the number of sentences spoken, the lines written for the captions,
// and the times at which the voice is heard. The sizes are compared before any indexing, because a
// failed QCOMPARE leaves the function.
void TestCueReader::embeddedCaptionsFollowTheText()
{
    QFETCH(QString, cueFile);
    QFETCH(QString, spokenFile);
    QFETCH(QString, writtenFile);
    QFETCH(QString, recording);

    const QResource captions(cueFile);
    QVERIFY(captions.isValid());
    // Resources may be stored compressed, and this gives the plain bytes either way. The recording
    // below is read through data(), which returns the stored bytes, so it has to be embedded
    // uncompressed.
    const QByteArray file = captions.uncompressedData();
    const CueReading reading = readExactly(file, file.size());
    QVERIFY2(reading.ok(), describe(reading));

    // One cue per spoken sentence, each showing that sentence as written.
    const QDir res(QStringLiteral(ZORBALET_RES_DIR));
    QFile spokenText(res.filePath(spokenFile));
    QVERIFY(spokenText.open(QIODevice::ReadOnly));
    const QStringList spoken = sentences(QString::fromUtf8(spokenText.readAll()));
    QFile writtenText(res.filePath(writtenFile));
    QVERIFY(writtenText.open(QIODevice::ReadOnly));
    const QStringList expected =
        QString::fromUtf8(writtenText.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(expected.size(), spoken.size());
    QCOMPARE(reading.cues.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(reading.cues[i].text, expected[i]);

    const QResource voice(recording);
    QVERIFY(voice.isValid());
    const auto sound =
        readWave(reinterpret_cast<const char*>(voice.data()), qsizetype(voice.size()));
    QVERIFY(sound && sound->channels == 1);
    const QList<double> dbfs = loudness(*sound);
    // Counted from whole windows, the length can fall short of the recording by less than 10 ms.
    const qint64 lengthMs = dbfs.size() * kWindowMs;
    QVERIFY(reading.cues.first().startMs >= 0);
    QVERIFY2(reading.cues.last().endMs <= lengthMs, qPrintable(QString::number(lengthMs)));
    for (qsizetype i = 1; i < reading.cues.size(); ++i)
        QVERIFY(reading.cues[i - 1].endMs <= reading.cues[i].startMs);

    // Each cue starts within 100 ms of the first sound of its sentence and
    // ends within 100 ms of its last. Sound here is louder than -40 dBFS
    // (speech peaks near -1 dBFS), looked for from 100 ms outside the cue.
    constexpr double kSound = -40.0;
    // The same 100 ms serve as the margin of the search and as the tolerance of the result.
    constexpr qint64 kSlackMs = 100;
    for (const Cue& cue : reading.cues) {
        // A cue starting at 1230 ms is searched from window (1230 - 100) / 10 = 113, which begins
        // at 1130 ms, forward to the first loud window.
        qsizetype first = (cue.startMs - kSlackMs) / kWindowMs;
        while (first < dbfs.size() && dbfs[first] < kSound)
            ++first;
        // For an end at 2500 ms the search goes backwards from window 2600 / 10 - 1 = 259, which
        // ends at 2600 ms. The index is held to the last window there is, as the end plus the
        // margin may reach past the recording.
        qsizetype last = (cue.endMs + kSlackMs) / kWindowMs - 1;
        while (last >= 0 && dbfs[std::min(last, dbfs.size() - 1)] < kSound)
            --last;
        // Positive means that the sound comes after the cue's time. The end error uses last + 1
        // because a window's sound reaches to its far edge. Both are printed before they are
        // checked, so a failing cue shows its numbers.
        const qint64 startError = first * kWindowMs - cue.startMs;
        const qint64 endError = (last + 1) * kWindowMs - cue.endMs;
        qInfo("cue %s: first sound %+lld ms from its start, last sound %+lld ms from its end",
              qPrintable(cue.id), startError, endError);
        QVERIFY(std::abs(startError) <= kSlackMs);
        QVERIFY(std::abs(endError) <= kSlackMs);
    }
}

// Reading files and resources needs no window system, so the application object is one without a
// GUI.
QTEST_GUILESS_MAIN(TestCueReader)
#include "tst_cuereader.moc"
