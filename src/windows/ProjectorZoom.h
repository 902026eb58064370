// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QKeySequence;
class QLabel;
class QString;
class QWidget;
class ViewActions;
class ZoomLayout;

// Big enough for the back row: the whole window zoomed to fit the screen
// (F11) or in quarter steps (Ctrl++, Ctrl+−, Ctrl+0), the shots, the sliders
// and every view going on as they were. The area to fit is the backdrop the
// window lies in, whichever screen it covers; alone, as tests make it, the
// screen's.
class ProjectorZoom : public QObject
{
    Q_OBJECT

public:
    // A word and the subscript or exponent after it.
    using WordIndex = std::pair<const QLabel*, QLabel*>;

    ProjectorZoom(QWidget* window, ViewActions& views, std::vector<WordIndex> indices);

    double factor() const;
    // The largest zoom at which the window fits its area.
    double largest() const;
    // Kept between 1 and the largest.
    void setFactor(double factor);

    // A zoomed subscript or exponent stays clear of the word before it; its
    // word may have changed.
    void keepIndicesAfterWords();

signals:
    void zoomed(double factor);
    // The backdrop moved to another screen of the same size.
    void backdropMoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using NextFactor = double (*)(double factor, double largest);
    QAction* addStep(int id, const char* text, const QKeySequence& key, NextFactor next);

    QWidget* m_window;
    ViewActions& m_views;
    ZoomLayout* m_layout;
    std::vector<WordIndex> m_indices;
    // Fitted follows the backdrop's size when it changes.
    bool m_fitted = false;
};
