// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionOverlay.h"

#include "model/WorkedSolution.h"
#include "platform/AccessibleAlert.h"
#include "platform/EmbeddedFonts.h"
#include "platform/ZoomLayout.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFontPixels = 19;
constexpr int kMaxLines = 2;
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 3;
const QColor kBackground(0, 0, 0, 170);
// Often enough that a caption is never a frame late at 60 Hz.
constexpr int kPollMs = 15;

// The words of a caption, where a bracket and what it holds count as one,
// so that a formula such as √(2h₀ / g) stays on one line.
QStringList unbreakableWords(const QString& text)
{
    QStringList words;
    int depth = 0;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // √(2h₀ / g) arrives as three parts: the first leaves depth at 1, so the other two are
        // joined to it, and the last brings depth back to 0.
        if (depth > 0)
            words.last() += QLatin1Char(' ') + part;
        else
            words.append(part);
        depth += int(part.count(QLatin1Char('('))) - int(part.count(QLatin1Char(')')));
        // A stray closing bracket must not leave a debt, or the next opening one would not hold
        // its words together.
        depth = std::max(depth, 0);
    }
    return words;
}
} // namespace

CaptionOverlay::CaptionOverlay(QWidget* parent) : QLabel(parent)
{
    // A child hidden explicitly stays hidden when its parent is shown.
    QLabel::hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont face(QString::fromLatin1(EmbeddedFonts::kFamily));
    face.setPixelSize(kFontPixels);
    setFont(face);
    setProperty(AccessibleAlert::kProperty, true);
    setAccessibleDescription(tr("Titulky"));
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &CaptionOverlay::refresh);
}

void CaptionOverlay::setCues(const QList<Cue>& cues)
{
    m_cues = cues;
    // With no cue remembered, refresh() takes the current one as fresh and announces it.
    m_cue = nullptr;
    refresh();
}

void CaptionOverlay::setPositionSource(Position position)
{
    m_position = std::move(position);
}

void CaptionOverlay::setArea(const QRect& area)
{
    m_area = area;
    // Without this, showLines() would find the same lines already visible and leave the box where
    // the old area put it.
    m_lines.clear();
    refresh();
}

void CaptionOverlay::setCaptionsOn(bool on)
{
    m_on = on;
    m_cue = nullptr;
    refresh();
}

void CaptionOverlay::start()
{
    m_cue = nullptr;
    // Started before refresh(), which stops it again when there is no position.
    m_poll.start();
    refresh();
}

void CaptionOverlay::stop()
{
    m_poll.stop();
    m_cue = nullptr;
    showLines({});
}

void CaptionOverlay::refresh()
{
    // No source and a source without a position count alike: both end the polling until the next
    // start().
    const std::optional<qint64> at = m_position ? m_position() : std::nullopt;
    if (!at) {
        stop();
        return;
    }
    const Cue* cue = m_on ? cueAt(m_cues, *at) : nullptr;
    if (!cue) {
        m_cue = nullptr;
        showLines({});
        return;
    }
    // A cue too long for two lines shows in pairs of lines, each for a share
    // of the cue's time in proportion to its letters.
    const QStringList& lines = wrappedOnce(cue->text);
    const qsizetype letters = std::max<qsizetype>(1, cue->text.size());
    // Time turned into letters: halfway through a cue of 60 letters this is 30. The cue's end must
    // differ from its start.
    const qint64 reached = (*at - cue->startMs) * letters / (cue->endMs - cue->startMs);
    qsizetype first = 0, counted = 0;
    while (first + kMaxLines < lines.size()) {
        qsizetype pair = 0;
        for (int i = 0; i < kMaxLines; ++i)
            pair += lines[first + i].size() + 1;
        if (counted + pair > reached)
            break;
        counted += pair;
        first += kMaxLines;
    }
    // Compared by address, not by text, so two cues in a row with the same words are both
    // announced.
    const bool fresh = cue != m_cue;
    m_cue = cue;
    // Screen readers get the whole sentence, set before it shows, and once:
    // showing it announces it, or, already shown, announce() does.
    if (fresh) {
        setText(WorkedSolution::spokenLine(cue->text));
        AccessibleAlert::announce(this);
    }
    showLines(lines.mid(first, kMaxLines));
    if (fresh)
        emit announced(cue->text);
}

QStringList CaptionOverlay::shownLines() const
{
    return isHidden() ? QStringList() : m_lines;
}

const FormulaText& CaptionOverlay::formula() const
{
    // Built on first use and then kept, so the font has to be set before anything is measured.
    if (!m_formula)
        m_formula.emplace(ZoomLayout::font(this));
    return *m_formula;
}

const QStringList& CaptionOverlay::wrappedOnce(const QString& text)
{
    // refresh() runs at each tick of the poll, so the text is measured again only when it or the
    // area's width has changed.
    if (text != m_wrappedText || m_area.width() != m_wrappedWidth || m_wrappedLines.isEmpty()) {
        m_wrappedLines = wrapped(text);
        m_wrappedText = text;
        m_wrappedWidth = m_area.width();
    }
    return m_wrappedLines;
}

// Fills each line with as many words as fit. A word wider than the area gets a line of its own and
// is not broken; an empty text gives no lines, which hides the caption.
QStringList CaptionOverlay::wrapped(const QString& text) const
{
    const qreal width = std::max(1, m_area.width() - 2 * kPaddingX);
    QStringList lines;
    for (const QString& word : unbreakableWords(text)) {
        const QString longer = lines.isEmpty() ? QString() : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && formula().width(longer) <= width)
            lines.last() = longer;
        else
            lines.append(word);
    }
    return lines;
}

void CaptionOverlay::showLines(const QStringList& lines)
{
    if (lines.isEmpty()) {
        m_lines.clear();
        QLabel::hide();
        return;
    }
    // The usual case while polling: nothing has changed, so the box is neither placed nor painted
    // again.
    if (lines == m_lines && isVisible())
        return;
    // Laid out in base pixels; a zoomed window shows the same lines larger.
    const QFontMetrics metrics(ZoomLayout::font(this));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, int(std::ceil(formula().width(line))));
    // With an area 600 wide starting at 20 and a widest line of 284, the box is 300 wide and
    // starts at 170.
    const int width = std::min(widest + 2 * kPaddingX, m_area.width());
    const int height = int(lines.size()) * metrics.lineSpacing() + 2 * kPaddingY;
    const QRect preferred(m_area.left() + (m_area.width() - width) / 2, m_area.top(), width,
                          height);
    const QRect upperHalf(m_area.topLeft(), QSize(m_area.width(), m_area.height() / 2));
    // m_keepClear is asked only when the lines are laid out, so a caption already showing does not
    // move aside until its lines or the area change.
    const QRect box =
        m_keepClear ? OverlayPlacement::place(preferred, upperHalf, m_keepClear()) : preferred;
    m_lines = lines;
    ZoomLayout::setGeometry(this, box);
    raise();
    QLabel::show();
    update();
}

void CaptionOverlay::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleDescription(tr("Titulky"));
}

// QLabel's own painting is left out: the label's text is the spoken form for screen readers, while
// m_lines holds what is seen.
void CaptionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filled before scaling, as rect() is already in the zoomed window's pixels; what follows is
    // in base pixels, like the layout in showLines().
    painter.fillRect(rect(), kBackground);
    painter.setPen(Qt::white);
    const double zoom = ZoomLayout::factor(this);
    painter.scale(zoom, zoom);
    const QFontMetrics metrics(ZoomLayout::font(this));
    const int width = ZoomLayout::geometry(this).width();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const qreal left = (width - formula().width(m_lines[i])) / 2;
        // Text is placed by its baseline, so the ascent is added: with a spacing of 23 and an
        // ascent of 18, the second line sits at 3 + 23 + 18 = 44.
        const int baseline = kPaddingY + int(i) * metrics.lineSpacing() + metrics.ascent();
        formula().draw(painter, QPointF(left, baseline), m_lines[i]);
    }
}
