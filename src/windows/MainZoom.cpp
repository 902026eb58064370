// SPDX-License-Identifier: GPL-3.0-or-later
// Big enough for the back row: the whole window zoomed to fit the screen
// (F11) or in quarter steps (Ctrl++, Ctrl+−, Ctrl+0), the shots, the sliders
// and every view going on as they were.
#include "Main.h"

#include "PictureControl.h"
#include "ShotTableWindow.h"
#include "ViewActions.h"
#include "model/ZoomSteps.h"
#include "platform/ZoomLayout.h"
#include "ui_frmMain.h"

#include <QAction>
#include <QEvent>
#include <QScreen>

void TfrmMain::createZoom()
{
    m_zoom = new ZoomLayout(this);
    // The title, drawn as text once zoomed: the embedded bold face at the
    // bitmap's size and grey.
    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    title.setPixelSize(31);
    ui->Image3->setZoomedText(QStringLiteral("Zorbalet"), title, QColor(0x40, 0x40, 0x40));
    QAction* fit = m_views->add(ViewActions::Id::FitScreen, QStringLiteral("Přizpůsobit obrazovce"),
                                QKeySequence(Qt::Key_F11), true);
    // Toggled by hand only: the check mark follows the zoom, however reached.
    connect(fit, &QAction::triggered, this, [this] {
        const bool fitted = zoom() > 1.0 && zoom() == largestZoom();
        m_fitted = !fitted;
        setZoom(fitted ? 1.0 : largestZoom());
    });
    const auto step = [this](ViewActions::Id id, const QString& text, QKeySequence key, auto next) {
        QAction* action = m_views->add(id, text, key, false);
        connect(action, &QAction::triggered, this, [this, next] {
            const double factor = next(zoom(), largestZoom());
            m_fitted = factor > 1.0 && factor == largestZoom();
            setZoom(factor);
        });
        return action;
    };
    QAction* zoomIn = step(ViewActions::Id::ZoomIn, QStringLiteral("Zvětšit"),
                           QKeySequence(Qt::CTRL | Qt::Key_Plus),
                           [](double k, double largest) { return ZoomSteps::zoomIn(k, largest); });
    // On a US layout + is Shift+=, and Ctrl+= is what a hand types for it.
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    step(ViewActions::Id::ZoomOut, QStringLiteral("Zmenšit"),
         QKeySequence(Qt::CTRL | Qt::Key_Minus),
         [](double k, double) { return ZoomSteps::zoomOut(k); });
    step(ViewActions::Id::ZoomReset, QStringLiteral("Původní velikost"),
         QKeySequence(Qt::CTRL | Qt::Key_0), [](double, double) { return 1.0; });
    // The backdrop's size is the area to fit, whichever screen it covers.
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

double TfrmMain::zoom() const
{
    return m_zoom->factor();
}

double TfrmMain::largestZoom() const
{
    const QWidget* back = parentWidget();
    const QSize area = back ? back->size() : screen()->availableSize();
    return ZoomSteps::fitFactor(ZoomLayout::geometry(this).size(), area);
}

void TfrmMain::setZoom(double factor)
{
    const double largest = largestZoom();
    m_zoom->setFactor(ZoomSteps::bounded(factor, largest));
    keepIndicesAfterWords();
    m_views->action(ViewActions::Id::FitScreen)->setChecked(zoom() > 1.0 && zoom() == largest);
    // The table of shots, a window of its own, is read from as far away.
    if (m_table) {
        m_table->setZoom(zoom());
        placeShotTable();
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A backdrop on another screen, or a screen of another size: a fitted
    // window fits again, any other stays as it is where it still fits.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setZoom(m_fitted ? largestZoom() : zoom());
    // On another screen of the same size the table follows, to its room there.
    else if (watched == parentWidget() && event->type() == QEvent::Move)
        placeShotTable();
    return QWidget::eventFilter(watched, event);
}

void TfrmMain::keepIndicesAfterWords()
{
    if (!m_zoom || zoom() == 1.0) // at 1× the form is as designed
        return;
    // Hinting makes a zoomed word a pixel or two wider than its place: the
    // index after it moves on by as much, so that "v" and its "0" never touch.
    const std::initializer_list<std::pair<const QLabel*, QLabel*>> pairs{
        {ui->Label4, ui->Label7}, {ui->Label5, ui->Label8}, {ui->lblG, ui->lblGindex}};
    for (const auto& [word, index] : pairs) {
        const int textEnd = word->x() + word->contentsRect().left() +
                            word->fontMetrics().horizontalAdvance(word->text());
        if (index->x() < textEnd)
            index->move(textEnd, index->y());
    }
}
