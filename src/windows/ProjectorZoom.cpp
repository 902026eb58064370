// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectorZoom.h"

#include "ViewActions.h"
#include "model/ZoomSteps.h"
#include "platform/ZoomLayout.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>

ProjectorZoom::ProjectorZoom(QWidget* window, ViewActions& views, std::vector<WordIndex> indices)
    : QObject(window), m_window(window), m_views(views), m_layout(new ZoomLayout(window)),
      m_indices(std::move(indices))
{
    QAction* fit = views.add(ViewActions::Id::FitScreen,
                             QT_TRANSLATE_NOOP("ViewActions", "Přizpůsobit obrazovce"),
                             QKeySequence(Qt::Key_F11), true);
    // Toggled by hand only: the check mark follows the zoom, however reached.
    connect(fit, &QAction::triggered, this, [this] {
        const bool fitted = factor() > 1.0 && factor() == largest();
        m_fitted = !fitted;
        setFactor(fitted ? 1.0 : largest());
    });
    QAction* zoomIn =
        addStep(int(ViewActions::Id::ZoomIn), QT_TRANSLATE_NOOP("ViewActions", "Zvětšit"),
                QKeySequence(Qt::CTRL | Qt::Key_Plus),
                [](double k, double most) { return ZoomSteps::zoomIn(k, most); });
    // On a US layout + is Shift+=, and Ctrl+= is what a hand types for it.
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    addStep(int(ViewActions::Id::ZoomOut), QT_TRANSLATE_NOOP("ViewActions", "Zmenšit"),
            QKeySequence(Qt::CTRL | Qt::Key_Minus),
            [](double k, double) { return ZoomSteps::zoomOut(k); });
    addStep(int(ViewActions::Id::ZoomReset), QT_TRANSLATE_NOOP("ViewActions", "Původní velikost"),
            QKeySequence(Qt::CTRL | Qt::Key_0), [](double, double) { return 1.0; });
    if (QWidget* back = window->parentWidget())
        back->installEventFilter(this);
}

QAction* ProjectorZoom::addStep(int id, const char* text, const QKeySequence& key, NextFactor next)
{
    QAction* action = m_views.add(ViewActions::Id(id), text, key, false);
    connect(action, &QAction::triggered, this, [this, next] {
        const double k = next(factor(), largest());
        m_fitted = k > 1.0 && k == largest();
        setFactor(k);
    });
    return action;
}

double ProjectorZoom::factor() const
{
    return m_layout->factor();
}

double ProjectorZoom::largest() const
{
    const QWidget* back = m_window->parentWidget();
    const QSize area = back ? back->size() : m_window->screen()->availableSize();
    return ZoomSteps::fitFactor(ZoomLayout::geometry(m_window).size(), area);
}

void ProjectorZoom::setFactor(double k)
{
    const double most = largest();
    m_layout->setFactor(ZoomSteps::bounded(k, most));
    keepIndicesAfterWords();
    m_views.action(ViewActions::Id::FitScreen)->setChecked(factor() > 1.0 && factor() == most);
    emit zoomed(factor());
}

bool ProjectorZoom::eventFilter(QObject* watched, QEvent* event)
{
    // A backdrop on another screen, or a screen of another size: a fitted
    // window fits again, any other stays as it is where it still fits.
    if (event->type() == QEvent::Resize)
        setFactor(m_fitted ? largest() : factor());
    else if (event->type() == QEvent::Move)
        emit backdropMoved();
    return QObject::eventFilter(watched, event);
}

void ProjectorZoom::keepIndicesAfterWords()
{
    if (factor() == 1.0) // at 1× the form is as designed
        return;
    // Hinting makes a zoomed word a pixel or two wider than its place: the
    // index after it moves on by as much, so that "v" and its "0" never touch.
    for (const auto& [word, index] : m_indices) {
        const int textEnd = word->x() + word->contentsRect().left() +
                            word->fontMetrics().horizontalAdvance(word->text());
        if (index->x() < textEnd)
            index->move(textEnd, index->y());
    }
}
