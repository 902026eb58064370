// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CueReader.h"
#include "model/OverlayPlacement.h"
#include "scene/FormulaText.h"

#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// The caption of the spoken explanation, over the top of the scene, moved
// aside from the trails and the other boxes over the picture: the
// cue current at the position the sound has reached, centred, wrapped at
// words into at most two lines (a longer cue shows two lines at a time, each
// pair for its share of the cue's time), white on translucent black. Cues
// are written as a pupil writes them ("t = √(2h₀ / g)"); a formula in
// brackets is never broken. Screen readers are told each new cue in words.
// Hidden while off, between cues and when the sound is not playing.
class CaptionOverlay : public QLabel
{
    Q_OBJECT

public:
    // Milliseconds into the sound, or nothing when it is not playing.
    using Position = std::function<std::optional<qint64>()>;

    explicit CaptionOverlay(QWidget* parent);

    void setCues(const QList<Cue>& cues);
    void setPositionSource(Position position);
    // Where captions may go, in the parent's coordinates: they hang from its
    // top edge, centred between its sides, no wider than it, and move down
    // at most to its middle, away from where the balls land.
    void setArea(const QRect& area);
    // What they should leave uncovered, in the parent's coordinates.
    using KeepClearSource = std::function<OverlayPlacement::KeepClear()>;
    void setKeepClear(KeepClearSource keepClear) { m_keepClear = std::move(keepClear); }

    void setCaptionsOn(bool on);
    bool captionsOn() const { return m_on; }

    // The sound has started: follow it until it stops.
    void start();
    void stop();
    // Shows what belongs to the position now; the timer calls it while the
    // sound plays.
    void refresh();

    // The lines on screen, empty when hidden.
    QStringList shownLines() const;

signals:
    // A new cue has been shown and announced to assistive technology.
    void announced(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const FormulaText& formula() const;
    QStringList wrapped(const QString& text) const;
    const QStringList& wrappedOnce(const QString& text);
    void showLines(const QStringList& lines);

    QList<Cue> m_cues;
    Position m_position;
    QRect m_area;
    KeepClearSource m_keepClear;
    bool m_on = false;
    QTimer m_poll;
    const Cue* m_cue = nullptr;
    QStringList m_lines;
    // The last cue's lines: the clock is polled far more often than the
    // cue changes, and wrapping measures every word.
    QString m_wrappedText;
    int m_wrappedWidth = 0;
    QStringList m_wrappedLines;
    // Made on first use: it reads the embedded face.
    mutable std::optional<FormulaText> m_formula;
};
