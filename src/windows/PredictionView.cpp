// SPDX-License-Identifier: GPL-3.0-or-later
#include "PredictionView.h"

#include "PredictionDialog.h"
#include "SceneView.h"
#include "model/PredictionText.h"
#include "platform/ZoomLayout.h"
#include "scene/SceneLabel.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPole = 26;    // the flag's height above the ground line
constexpr int kPennant = 14; // the cloth's length
constexpr int kCloth = 10;   // and its height at the pole
constexpr int kPadding = 4;  // inside the labels' boxes
constexpr int kEdge = 4;     // kept free at the picture's edges
constexpr int kPoleWidth = 2;
const QColor kPoleColour(0x20, 0x20, 0x20);
const QColor kClothColour(0xD0, 0x10, 0x2A);
const QColor kResultBackground(0x10, 0x10, 0x10, 190);

QSize boxFor(const QFontMetrics& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text) + 3 * kPadding, metrics.height() + kPadding};
}

} // namespace

PredictionView::PredictionView(SceneView* scene, QWidget* picture, QWidget* window,
                               FrameSource frame)
    : QObject(window), m_scene(scene), m_picture(picture), m_window(window),
      m_frame(std::move(frame))
{
    m_scene->addLayer([this](QPainter& painter) { paint(painter); });
    // Labels over the scene pass their clicks to the window, not the picture.
    m_picture->installEventFilter(this);
    m_window->installEventFilter(this);
}

PredictionView::~PredictionView() = default;

PredictionDialog* PredictionView::dialog() const
{
    return m_dialog;
}

void PredictionView::openDialog()
{
    if (!m_dialog) {
        m_dialog = new PredictionDialog(m_window);
        connect(m_dialog, &PredictionDialog::predicted, this, &PredictionView::predicted);
        connect(m_dialog, &QDialog::finished, this, [this] { setArmed(false); });
    }
    m_dialog->field()->clear();
    // Over the sky of the scene, clear of the ground line and the flags.
    const QPoint sky = m_picture->mapTo(
        m_window,
        ZoomLayout::fromBase(m_picture, QPoint(m_frame().origin.x() + 2 * kEdge, 2 * kEdge)));
    m_dialog->move(m_window->mapToGlobal(sky));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_dialog->field()->setFocus();
    setArmed(true);
}

void PredictionView::armMouse()
{
    setArmed(true);
}

void PredictionView::setArmed(bool armed)
{
    m_armed = armed;
    emit pendingChanged();
    if (armed)
        m_picture->setCursor(Qt::CrossCursor);
    else
        m_picture->unsetCursor();
}

bool PredictionView::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_armed || event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = m_picture->mapFromGlobal(mouse->globalPosition().toPoint());
    if (mouse->button() != Qt::LeftButton || !m_picture->rect().contains(at))
        return QObject::eventFilter(watched, event);
    // A pixel is about 0,8 m wide: whole metres are as exact as a click.
    const double metres = std::clamp(
        std::round(SceneGeometry::metresAtImageX(m_frame(), ZoomLayout::toBase(m_picture, at).x())),
        0.0, PredictionText::kMaximum);
    setArmed(false);
    if (m_dialog && m_dialog->isVisible())
        m_dialog->done(QDialog::Rejected); // answered by the click instead
    emit predicted(metres);
    return true;
}

void PredictionView::showPending(double metres)
{
    m_flag = metres;
    m_flagFired = false;
    m_resultShown = false;
    m_result.clear();
    changed();
}

void PredictionView::shotFired(const LoggedShot& shot)
{
    m_flag = shot.prediction;
    m_flagFired = true;
    m_resultOf = shot;
    m_result =
        shot.prediction ? PredictionText::resultLine(*shot.prediction, shot.range) : QString();
    m_resultShown = false;
    // A ball that never lands has its answer at once.
    if (shot.prediction && !shot.range)
        showResult();
    changed();
}

void PredictionView::shotLanded()
{
    if (!m_flagFired || m_result.isEmpty() || m_resultShown)
        return;
    showResult();
    changed();
}

void PredictionView::showResult()
{
    m_resultShown = true;
    const QFontMetrics metrics(SceneLabel::font(m_scene->font(), 13, false), m_scene);
    const QPoint foot = flagFoot();
    const int right = m_scene->pictureArea().width() - kEdge;
    const bool beyond = foot.x() + kPoleWidth > right;
    QRect box(QPoint(), boxFor(metrics, m_result));
    box.moveBottom(foot.y() - kPole - kPadding);
    // From the pole rightwards, shifted left where the picture ends, but
    // never over the vertical axis.
    box.moveLeft(std::min(beyond ? right : foot.x() - 2 * kPadding, right - box.width()));
    box.moveLeft(std::max(box.left(), m_frame().origin.x() + kEdge));
    // Above the flag, moved aside from the trail that landed near it.
    const QRect room(QPoint(m_frame().origin.x() + kEdge, kEdge), QPoint(right, box.bottom()));
    m_resultPlace = m_keepClear ? OverlayPlacement::place(box, room, m_keepClear()) : box;
}

void PredictionView::languageChanged()
{
    if (m_result.isEmpty())
        return;
    m_result = PredictionText::resultLine(*m_resultOf.prediction, m_resultOf.range);
    if (m_resultShown)
        showResult();
    changed();
}

void PredictionView::reset()
{
    if (!m_flagFired)
        return;
    m_flag.reset();
    m_result.clear();
    m_resultShown = false;
    changed();
}

bool PredictionView::answerPending() const
{
    return m_armed || (m_flag && !m_flagFired) ||
           (m_flagFired && !m_result.isEmpty() && !m_resultShown);
}

void PredictionView::changed()
{
    emit pendingChanged();
    m_scene->updatePicture();
}

QPoint PredictionView::flagFoot() const
{
    if (!m_flag)
        return {};
    const SceneGeometry::Frame frame = m_frame();
    return {SceneGeometry::imageX(frame, *m_flag), SceneGeometry::imageY(frame, 0.0)};
}

QRect PredictionView::resultRect() const
{
    if (!m_flag || !m_resultShown)
        return {};
    return m_resultPlace;
}

QRect PredictionView::flagLabelBox() const
{
    const QPoint foot = flagFoot();
    const int right = m_scene->pictureArea().width() - kEdge;
    const QFontMetrics metrics(SceneLabel::font(m_scene->font(), 12, true), m_scene);
    QRect box(QPoint(), boxFor(metrics, PredictionText::flagLabel(*m_flag)));
    if (foot.x() + kPoleWidth <= right) {
        const bool leftwards = foot.x() + kPoleWidth + kPennant + kEdge > right;
        box.moveTopLeft(QPoint(foot.x() + kPennant + 6, foot.y() - kPole - 1));
        // Where the picture ends, the label goes left of the pole and cloth.
        if (box.right() > right)
            box.moveRight(foot.x() - (leftwards ? kPennant + 4 : 4));
    } else {
        // Beside the arrow at the picture's right edge.
        box.moveCenter(QPoint(0, foot.y() - kPole + kCloth / 2));
        box.moveRight(right - 34);
    }
    return box;
}

std::optional<QRect> PredictionView::flagRect() const
{
    if (!m_flag)
        return std::nullopt;
    const QPoint foot = flagFoot();
    // The pole with its cloth either way, or the arrow, and the label.
    const QRect pole(foot.x() - kPennant, foot.y() - kPole, 2 * kPennant + kPoleWidth, kPole);
    const int right = m_scene->pictureArea().width() - kEdge;
    const QRect arrow(right - 30, foot.y() - kPole, 30, kCloth + 4);
    return flagLabelBox().united(foot.x() + kPoleWidth <= right ? pole : arrow);
}

void PredictionView::paint(QPainter& painter) const
{
    if (!m_flag)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint foot = flagFoot();
    const int right = m_scene->pictureArea().width() - kEdge;
    const QFont font = SceneLabel::font(m_scene->font(), 12, true);
    const QFontMetrics metrics(font, m_scene);
    painter.setFont(font);
    const QString label = PredictionText::flagLabel(*m_flag);
    const QRect labelBox = flagLabelBox();

    if (foot.x() + kPoleWidth <= right) {
        // The pole stands on the ground line, one pixel left of its column
        // and the column itself, so that it reads as two pixels wide.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(foot.x(), foot.y() - kPole, kPoleWidth, kPole), kPoleColour);
        painter.setRenderHint(QPainter::Antialiasing);
        // The cloth flies right, or left where the picture ends, so that a
        // guess anywhere on the grid gets its flag.
        const bool leftwards = foot.x() + kPoleWidth + kPennant + kEdge > right;
        const int along = leftwards ? -kPennant : kPennant;
        QPainterPath cloth;
        const QPointF top(leftwards ? foot.x() : foot.x() + kPoleWidth, foot.y() - kPole);
        cloth.moveTo(top);
        cloth.lineTo(top + QPointF(along, kCloth / 2.0));
        cloth.lineTo(top + QPointF(0, kCloth));
        cloth.closeSubpath();
        painter.fillPath(cloth, kClothColour);
    } else {
        // Beyond the picture: an arrow at its right edge, pointing on.
        const int y = foot.y() - kPole + kCloth / 2;
        QPainterPath arrow;
        arrow.moveTo(right, y);
        arrow.lineTo(right - 12, y - 7);
        arrow.lineTo(right - 12, y + 7);
        arrow.closeSubpath();
        painter.fillRect(QRectF(right - 30, y - 1.5, 20, 3), kClothColour);
        painter.fillPath(arrow, kClothColour);
    }
    SceneLabel::draw(painter, labelBox, label, SceneLabel::kBackground, kPoleColour);

    if (m_resultShown) {
        painter.setFont(SceneLabel::font(m_scene->font(), 13, false));
        SceneLabel::draw(painter, resultRect(), m_result, kResultBackground, Qt::white);
    }
}
