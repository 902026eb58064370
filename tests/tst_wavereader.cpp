// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WaveReader.h"

#include <QResource>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace {

// WAVE files are assembled here chunk by chunk, so that every case shows
// exactly which bytes it is made of.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk as a recorder writes it: tag, size, body and, after an odd body,
// the pad byte that keeps the next chunk on an even offset.
QByteArray chunk(const char* tag, const QByteArray& body)
{
    QByteArray bytes = QByteArray(tag, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// A chunk header whose size claims more than follows it.
QByteArray chunkClaiming(const char* tag, quint32 claimedSize, const QByteArray& body)
{
    return QByteArray(tag, 4) + le32(claimedSize) + body;
}

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;

QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) + le32(rate * blockAlign) +
                             le16(blockAlign) + le16(bits));
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// Samples that could not be mistaken for any header byte.
QByteArray samples(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += le16(quint16(0x1234 + 0x0101 * i));
    return bytes;
}

// What the reader found, copied out while the bytes it was given still exist.
struct Reading
{
    int sampleRate = 0;
    int channels = 0;
    bool inside = false; // the samples lie within the given bytes
    QByteArray samples;
};

// The reader gets the bytes in an allocation of exactly their size: a byte
// read past the end lands outside it, where the sanitizer build stops, and not
// in the terminating zero or spare capacity a QByteArray keeps.
std::optional<Reading> readExactly(const QByteArray& file, qsizetype length)
{
    const auto copy = std::make_unique<char[]>(std::size_t(length));
    std::memcpy(copy.get(), file.constData(), std::size_t(length));
    const auto sound = readWave(copy.get(), length);
    if (!sound)
        return std::nullopt;
    Reading reading{sound->sampleRate, sound->channels, false, {}};
    if (!sound->samples)
        return reading;
    const qsizetype offset = sound->samples - copy.get();
    reading.inside =
        offset >= 0 && sound->sampleBytes >= 0 && offset + sound->sampleBytes <= length;
    if (reading.inside)
        reading.samples = QByteArray(sound->samples, sound->sampleBytes);
    return reading;
}

} // namespace

class TestWaveReader : public QObject
{
    Q_OBJECT

private slots:
    void acceptsPlayableFiles_data();
    void acceptsPlayableFiles();
    void refusesMalformedFiles_data();
    void refusesMalformedFiles();
    void neverReadsPastATruncatedFile();
    void readsTheShippedRecording_data();
    void readsTheShippedRecording();
};

void TestWaveReader::acceptsPlayableFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray mono = fmt(kPcm, 1, 44100, 16);
    const QByteArray tune = samples(6);

    QTest::newRow("fmt then data") << riff(mono + chunk("data", tune)) << 44100 << 1 << tune;
    QTest::newRow("extra chunks before and after fmt")
        << riff(chunk("LIST", "INFOISFT" + le32(4) + QByteArray("sox", 4)) + mono +
                chunk("bext", QByteArray(12, 'b')) + chunk("data", tune) + chunk("cue ", le32(0)))
        << 44100 << 1 << tune;
    // Without the pad byte skipped, the next header would be read one byte
    // late and no "data" would be found.
    QTest::newRow("odd-sized chunk and its pad byte")
        << riff(mono + chunk("note", "abc") + chunk("data", tune)) << 44100 << 1 << tune;
    QTest::newRow("data before fmt") << riff(chunk("data", tune) + mono) << 44100 << 1 << tune;
    QTest::newRow("stereo at 48 kHz")
        << riff(fmt(kPcm, 2, 48000, 16) + chunk("data", samples(8))) << 48000 << 2 << samples(8);
    QTest::newRow("fmt with an extension size")
        << riff(chunk("fmt ", le16(kPcm) + le16(1) + le32(22050) + le32(44100) + le16(2) +
                                  le16(16) + le16(0)) +
                chunk("data", tune))
        << 22050 << 1 << tune;
}

void TestWaveReader::acceptsPlayableFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QByteArray, samples);

    const auto sound = readExactly(file, file.size());
    QVERIFY(sound);
    QCOMPARE(sound->sampleRate, sampleRate);
    QCOMPARE(sound->channels, channels);
    QVERIFY2(sound->inside, "the samples must lie inside the file");
    QCOMPARE(sound->samples, samples);
}

void TestWaveReader::refusesMalformedFiles_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray mono = fmt(kPcm, 1, 44100, 16);
    const QByteArray tune = samples(6);

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
    QTest::newRow("shorter than a header") << QByteArray("RIFF\x04\0\0\0WAV", 11);
    QTest::newRow("not RIFF") << ("RIFX" + riff(mono + chunk("data", tune)).mid(4));
    QTest::newRow("RIFF but not WAVE")
        << ("RIFF" + le32(100) + "AVI " + mono + chunk("data", tune));
    QTest::newRow("truncated data") << riff(mono + chunkClaiming("data", 40, tune));
    QTest::newRow("chunk size past the end")
        << riff(chunkClaiming("LIST", 0xFFFFFFF0u, "INFO") + mono + chunk("data", tune));
    QTest::newRow("chunk size one past the end")
        << riff(mono + chunkClaiming("data", quint32(tune.size() + 1), tune));
    QTest::newRow("no fmt") << riff(chunk("LIST", "INFO") + chunk("data", tune));
    QTest::newRow("no data") << riff(mono + chunk("LIST", "INFO"));
    QTest::newRow("data header cut short") << riff(mono + QByteArray("data\x0c\0", 6));
    QTest::newRow("fmt shorter than 16 bytes")
        << riff(chunk("fmt ", le16(kPcm) + le16(1) + le32(44100) + le32(88200) + le16(2)) +
                chunk("data", tune));
    QTest::newRow("8-bit") << riff(fmt(kPcm, 1, 44100, 8) + chunk("data", tune));
    QTest::newRow("24-bit") << riff(fmt(kPcm, 1, 44100, 24) + chunk("data", samples(9)));
    QTest::newRow("32-bit float") << riff(fmt(kFloat, 1, 44100, 32) + chunk("data", tune));
    QTest::newRow("no channels") << riff(fmt(kPcm, 0, 44100, 16) + chunk("data", tune));
    QTest::newRow("three channels") << riff(fmt(kPcm, 3, 44100, 16) + chunk("data", samples(9)));
    QTest::newRow("sample rate zero") << riff(fmt(kPcm, 1, 0, 16) + chunk("data", tune));
}

void TestWaveReader::refusesMalformedFiles()
{
    QFETCH(QByteArray, file);

    QVERIFY(!readExactly(file, file.size()));
}

void TestWaveReader::neverReadsPastATruncatedFile()
{
    // Chunks of every kind the reader walks over, the samples last: cut
    // anywhere, the file has lost either a chunk's announced bytes or its
    // "data" chunk, so only the whole file may be accepted.
    const QByteArray tune = samples(10);
    const QByteArray file = riff(chunk("LIST", "INFOabc") + fmt(kPcm, 2, 44100, 16) +
                                 chunk("note", "x") + chunk("data", tune));

    for (qsizetype length = 0; length <= file.size(); ++length) {
        const auto sound = readExactly(file, length);
        const QByteArray what =
            QByteArray::number(length) + " of " + QByteArray::number(file.size()) + " bytes";
        if (length < file.size()) {
            QVERIFY2(!sound, "accepted " + what);
        } else {
            QVERIFY2(sound && sound->inside, "refused " + what);
            QCOMPARE(sound->samples, tune);
        }
    }
}

void TestWaveReader::readsTheShippedRecording_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("Czech") << QStringLiteral(":/WAVE/SND_KOMENT");
    QTest::newRow("English") << QStringLiteral(":/WAVE/SND_KOMENT_EN");
}

void TestWaveReader::readsTheShippedRecording()
{
    QFETCH(QString, resource);
    const QResource recording(resource);
    QVERIFY(recording.isValid());
    // Played straight from the resource bytes, so they must not be compressed.
    QCOMPARE(recording.compressionAlgorithm(), QResource::NoCompression);

    const QByteArray file =
        QByteArray::fromRawData(reinterpret_cast<const char*>(recording.data()), recording.size());
    const auto sound = readExactly(file, file.size());
    QVERIFY(sound);
    QCOMPARE(sound->sampleRate, 44100);
    QCOMPARE(sound->channels, 1);
    // 23 s of speech or more, two bytes a sample.
    QVERIFY(sound->inside);
    QVERIFY2(sound->samples.size() > 2 * 44100 * 20,
             qPrintable(QString::number(sound->samples.size())));
    QCOMPARE(sound->samples.size() % 2, 0);
}

QTEST_GUILESS_MAIN(TestWaveReader)
#include "tst_wavereader.moc"
