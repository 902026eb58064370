// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Reads captions in WebVTT, the format browsers read for <track>: the
// "WEBVTT" line, an optional header, then blocks of an optional identifier,
// a timing line "start --> end" (with or without hours, settings after it are
// ignored) and the cue's text lines. NOTE, STYLE and REGION blocks are
// skipped. A malformed file is refused as a whole, with the line that is
// wrong, and nothing outside the given bytes is ever read.
struct Cue
{
    QString id;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString text; // its lines joined with '\n'

    friend bool operator==(const Cue&, const Cue&) = default;
};

struct CueReading
{
    QList<Cue> cues;
    QString error;     // empty when the file was read
    int errorLine = 0; // counted from 1

    bool ok() const { return error.isEmpty(); }
};

CueReading readCues(const char* data, qsizetype size);

// The cue shown at the given time, or none. A cue shows from its start up to
// but not including its end; where cues overlap, the later one wins.
const Cue* cueAt(const QList<Cue>& cues, qint64 ms);
