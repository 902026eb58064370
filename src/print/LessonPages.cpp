// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/LessonPages.h"

#include "model/LessonPageText.h"
#include "model/ShotTableText.h"
#include "model/WorkedSolution.h"
#include "model/Worksheet.h"
#include "scene/ScenePainter.h"

#include <QFont>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

// Lays out the lesson, the worksheet and the answer key as one column running down numbered pages.
// paint() wraps painter and device in a PageFlow, and the page functions draw through it in that
// order, each starting a page of its own and moving the shared y down in device units. Pages
// outside the device's ranges are laid out in full too and only their drawing is skipped, so
// breaks and page numbers stay the same whichever pages are wanted.
constexpr double kMargin = 15.0;     // mm, all round the paper
constexpr double kTitleBlock = 18.0; // mm from the top margin to the picture
constexpr double kGap = 4.0;         // mm between the page's parts
constexpr double kRowHeight = 6.0;   // mm, the shot table's
constexpr double kSwatch = 5.0;      // mm, a trail's colour in the legend and the table
constexpr double kLeastRoom = 25.0;  // mm to write an exercise's working in
constexpr double kMostRoom = 45.0;
const QColor kRule(0xA0, 0xA0, 0xA0); // the table's lines and the room to write

// The pages one after the other, each drawn only if it is wanted; the
// device gets a new page only when a wanted page follows one already drawn.
class PageFlow
{
public:
    PageFlow(QPainter& painter, QPagedPaintDevice& device, const QString& family)
        : m_painter(painter), m_device(device), m_family(family), m_ranges(device.pageRanges())
    {
        const QSizeF paper = device.pageLayout().fullRectPoints().size();
        // Points are 1/72 inch and an inch is 25.4 mm, so a sheet 595 points wide comes to about
        // 209.9 mm.
        m_paper = QSizeF(paper.width() * 25.4 / 72.0, paper.height() * 25.4 / 72.0);
    }

    // Millimetres to the device's units.
    double px(double mm) const { return mm * m_device.logicalDpiX() / 25.4; }
    // Measured from the sheet's own corner, so the device must have its origin there, by margins
    // of zero or full-page mode; otherwise its margin would add to kMargin.
    double left() const { return px(kMargin); }
    double width() const { return px(m_paper.width() - 2 * kMargin); }
    double bottom() const { return px(m_paper.height() - kMargin); }
    double y = 0.0;

    // Must run before anything is placed, as y and the page number are 0 until then. The count
    // goes up first, so that visible() speaks of the new page, and y is reset even on a page that
    // is not drawn.
    void newPage()
    {
        ++m_page;
        y = px(kMargin);
        if (!visible())
            return;
        // The device starts with a blank page. For a range of 2 to 3, page 2 is drawn on that one
        // and only page 3 asks for another.
        if (m_devicePageUsed)
            m_device.newPage();
        m_devicePageUsed = true;
    }
    int pages() const { return m_page; }
    bool visible() const { return m_ranges.isEmpty() || m_ranges.contains(m_page); }
    // A new page unless this much room is left on this one.
    void keepTogether(double height)
    {
        if (y + height > bottom())
            newPage();
    }

    QFont font(double points, bool bold = false) const
    {
        QFont font(m_family);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
    // Text wrapped to the width, indented; y moves below it. Returns where
    // its top landed, on a new page if it did not fit on this one.
    double text(const QString& text, const QFont& font, double indent = 0.0)
    {
        // Set even on a hidden page, because boundingRect measures with the painter's font.
        m_painter.setFont(font);
        const QRectF box(left() + indent, y, width() - indent, bottom() - y);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF used = m_painter.boundingRect(box, flags, text);
        keepTogether(used.height());
        if (visible()) {
            m_painter.setPen(Qt::black);
            // The box still has the old top, so the text is placed at y, which a page break may
            // have moved.
            m_painter.drawText(QRectF(box.left(), y, box.width(), used.height()), flags, text);
        }
        const double top = y;
        y += used.height();
        return top;
    }
    QPainter& painter() { return m_painter; }
    QSizeF paperMm() const { return m_paper; }

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    QString m_family;
    QPageRanges m_ranges;
    QSizeF m_paper;
    int m_page = 0;
    bool m_devicePageUsed = false;
};

QRectF sceneRectOn(QSizeF paper, const LessonPages::Content& content)
{
    const QRect extent = SceneRenderer::extent(content.scene);
    const double width = paper.width() - 2 * kMargin;
    // The top is fixed at 33 mm whatever the titles above take up, and the height keeps the
    // extent's proportions: on paper 210 mm wide, a 2:1 extent gives 180 by 90 mm.
    return {kMargin, kMargin + kTitleBlock, width, width * extent.height() / extent.width()};
}

void swatch(PageFlow& flow, double x, double y, double height, int colourIndex)
{
    if (!flow.visible())
        return;
    const double size = flow.px(kSwatch);
    // Three fifths as high as wide, and centred: 5 by 3 mm, with 1.5 mm above and below in a 6 mm
    // row.
    flow.painter().fillRect(QRectF(x, y + (height - size * 0.6) / 2, size, size * 0.6),
                            ScenePainter::trailColour(colourIndex));
}

void legend(PageFlow& flow, const QList<LoggedShot>& shots)
{
    const QFont font = flow.font(9);
    for (const LoggedShot& shot : shots) {
        if (!shot.trailOnScreen)
            continue;
        // text() may break the page, so the swatch goes by the top it returns; a wrapped line gets
        // its swatch at mid-height.
        const double top = flow.text(LessonPageText::legendLine(shot), font, flow.px(kSwatch + 2));
        swatch(flow, flow.left(), top, flow.y - top, shot.colourIndex);
    }
}

void shotTable(PageFlow& flow, const QList<LoggedShot>& shots)
{
    using namespace ShotTableText;
    QList<Column> columns{Number, Height, Speed, Gravity, Time, Range, Prediction, Error};
    if (anyWithAir(shots))
        columns.append(AirRange);
    const double swatchColumn = flow.px(kSwatch + 2);
    // On A4, 180 mm less 7 for the swatch gives eight columns of about 21.6 mm, or nine of about
    // 19.2 with AirRange.
    const double column = (flow.width() - swatchColumn) / columns.size();
    const double row = flow.px(kRowHeight);
    QPainter& painter = flow.painter();

    const auto header = [&] {
        // Room for the header and one row, so that a header does not stand alone at the foot of a
        // page.
        flow.keepTogether(2 * row);
        if (flow.visible()) {
            painter.setFont(flow.font(9, true));
            painter.setPen(Qt::black);
            for (int i = 0; i < columns.size(); ++i)
                painter.drawText(QRectF(flow.left() + swatchColumn + i * column, flow.y,
                                        column - flow.px(1), row),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 ShotTableText::header(columns[i]));
            painter.setPen(QPen(kRule, flow.px(0.3)));
            painter.drawLine(QPointF(flow.left(), flow.y + row),
                             QPointF(flow.left() + flow.width(), flow.y + row));
        }
        flow.y += row;
    };
    header();
    for (const LoggedShot& shot : shots) {
        // Checked here rather than by keepTogether, because a new page needs the header repeated
        // before the row.
        if (flow.y + row > flow.bottom()) {
            flow.newPage();
            header();
        }
        if (flow.visible()) {
            if (shot.trailOnScreen)
                swatch(flow, flow.left(), flow.y, row, shot.colourIndex);
            // header() leaves a bold font and the grey rule pen on the painter, so both are set
            // again for the cells.
            painter.setFont(flow.font(9));
            painter.setPen(Qt::black);
            for (int i = 0; i < columns.size(); ++i)
                painter.drawText(QRectF(flow.left() + swatchColumn + i * column, flow.y,
                                        column - flow.px(1), row),
                                 Qt::AlignRight | Qt::AlignVCenter, cell(shot, columns[i]));
        }
        flow.y += row;
    }
}

void lessonPages(PageFlow& flow, const LessonPages::Content& content)
{
    flow.newPage();
    flow.text(LessonPageText::lessonTitle(), flow.font(16, true));
    flow.text(LessonPageText::printedAt(content.printed), flow.font(10));
    const QRectF sceneMm = sceneRectOn(flow.paperMm(), content);
    const QRectF scene(flow.px(sceneMm.x()), flow.px(sceneMm.y()), flow.px(sceneMm.width()),
                       flow.px(sceneMm.height()));
    if (flow.visible())
        SceneRenderer::paintInto(flow.painter(), content.scene, scene);
    flow.y = scene.bottom() + flow.px(kGap);

    // constLast() further down needs at least one shot.
    if (content.shots.isEmpty()) {
        flow.text(LessonPageText::noShotsYet(), flow.font(10));
        return;
    }
    legend(flow, content.shots);
    flow.y += flow.px(kGap);
    flow.text(LessonPageText::tableTitle(), flow.font(11, true));
    shotTable(flow, content.shots);
    flow.y += flow.px(kGap);

    const LoggedShot& last = content.shots.constLast();
    const QStringList lines = WorkedSolution::lines(last.launch());
    // Allows 6 mm for the title and for each line, so five lines ask for 36 mm. If lines wrap and
    // need more, text() still breaks the page by itself.
    flow.keepTogether(flow.px(6.0 * (lines.size() + 1)));
    flow.text(LessonPageText::solutionTitle(last), flow.font(11, true));
    for (const QString& line : lines)
        flow.text(line, flow.font(10), flow.px(4));
}

void worksheetPage(PageFlow& flow, const QList<Worksheet::Exercise>& exercises)
{
    flow.newPage();
    flow.text(LessonPageText::worksheetTitle(), flow.font(16, true));
    flow.y += flow.px(2);
    flow.text(LessonPageText::worksheetHeader(), flow.font(10));
    flow.y += flow.px(2);
    flow.text(LessonPageText::worksheetIntro(), flow.font(10));
    flow.y += flow.px(kGap);
    const double questionHeight = flow.px(12);
    const double share = (flow.bottom() - flow.y) / exercises.size() - questionHeight;
    // With 240 mm left, four exercises have a share of 48 mm and get 45; eight have 18 and get 25,
    // so six fit and the others go on to the next page.
    const double room = std::clamp(share, flow.px(kLeastRoom), flow.px(kMostRoom));
    for (int i = 0; i < exercises.size(); ++i) {
        flow.keepTogether(questionHeight + room);
        const double top = flow.text(exercises[i].question(), flow.font(11), flow.px(7));
        if (flow.visible()) {
            flow.painter().setFont(flow.font(11, true));
            // Drawn after the question, whose top and height are known only then; the pen is still
            // the black that text() set.
            flow.painter().drawText(QRectF(flow.left(), top, flow.px(7), flow.y - top),
                                    Qt::AlignLeft | Qt::AlignTop,
                                    LessonPageText::exerciseNumber(i));
            // The room to write in, ruled lightly.
            flow.painter().setPen(QPen(kRule, flow.px(0.2), Qt::DotLine));
            flow.painter().setBrush(Qt::NoBrush);
            flow.painter().drawRect(QRectF(flow.left() + flow.px(7), flow.y + flow.px(2),
                                           flow.width() - flow.px(7), room - flow.px(4)));
        }
        flow.y += room;
    }
}

void answerPage(PageFlow& flow, const QList<Worksheet::Exercise>& exercises)
{
    flow.newPage();
    flow.text(LessonPageText::answerKeyTitle(), flow.font(16, true));
    flow.y += flow.px(2);
    flow.text(LessonPageText::answerKeyNote(), flow.font(9));
    flow.y += flow.px(kGap);
    for (int i = 0; i < exercises.size(); ++i) {
        // Each text() call breaks on its own, so an answer may run on to the page after its
        // question.
        flow.text(LessonPageText::exerciseNumber(i) + QLatin1Char(' ') + exercises[i].question(),
                  flow.font(11));
        for (const QString& line : exercises[i].answer())
            flow.text(line, flow.font(10), flow.px(7));
        flow.y += flow.px(kGap);
    }
}

} // namespace

namespace LessonPages {

QRectF sceneRectMm(const Content& content)
{
    return sceneRectOn(QSizeF(QPageSize(QPageSize::A4).size(QPageSize::Millimeter)), content);
}

int paint(QPagedPaintDevice& device, const Content& content)
{
    QPainter painter(&device);
    PageFlow flow(painter, device, content.fontFamily);
    // Made once, so that the key answers the very questions the worksheet asks, under the same
    // numbers.
    const QList<Worksheet::Exercise> exercises = Worksheet::exercises(content.shots);
    lessonPages(flow, content);
    worksheetPage(flow, exercises);
    answerPage(flow, exercises);
    return flow.pages();
}

} // namespace LessonPages
