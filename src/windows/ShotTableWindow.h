// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"
#include "model/WindowPlacement.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QPushButton;
class QTableView;
class ShotTableModel;

// "Tabulka výstřelů": a tool window in front of the simulation window that
// lists every shot of this run, copies the list to the clipboard for a
// spreadsheet and saves it as a CSV file. It never changes the log itself:
// clearing is asked of its owner.
class ShotTableWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ShotTableWindow(QWidget* simulationWindow);

    void setShots(const QList<LoggedShot>& shots);
    // Where the teacher last moved it, kept on its screen; else beside the
    // simulation where the screen has room, else over the picture's upper
    // left, smaller if need be, never over the controls.
    void placeBeside(const WindowPlacement::Room& room);
    // Its text, rows and swatches at the given multiple of their size, as
    // the simulation window is zoomed for the back row.
    void setZoom(double factor);

    // The table on the clipboard, as tab-separated text and as text/csv.
    void copyToClipboard();
    // Asks for a file name, then saves there.
    void saveCsvAs();
    // Writes the table to a file chosen by the user, in one piece or not at
    // all; a failure is told in a message box. Returns whether it was saved.
    bool saveCsv(const QString& path);
    // Asks for confirmation, then asks the owner to clear the log.
    void confirmClear();

    // The probe's pinned readings, copied from the rows' context menu in the
    // table's own clipboard format; the item is greyed while none is pinned.
    void setPinnedReadings(std::function<QString()> source);
    void setPinnedReadingsAvailable(bool available);
    void copyPinnedReadings();

    QTableView* view() const { return m_view; }

signals:
    void clearConfirmed();
    // Hidden by its close button, T or Escape.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The window's words in the program's language.
    void showTexts();
    void fitToTable();
    void showNewest();
    int zoomed(int pixels) const;
    QMargins frameMargins() const;
    void setFrameGeometry(const QRect& frame);

    ShotTableModel* m_model;
    QTableView* m_view;
    QPushButton* m_copy;
    QPushButton* m_save;
    QPushButton* m_clear;
    QAction* m_copyReadings;
    std::function<QString()> m_pinnedReadings;
    double m_zoom = 1.0;
    std::vector<std::pair<QWidget*, QFont>> m_baseFonts; // at 1×
    int m_baseRowHeight;                                 // at 1×
    int m_tableWidth = 0;                                // the view with every column whole
    // Where the program itself last put the window, and where the teacher
    // moved it since, if they did: both its frame's top left corner.
    QPoint m_placedAt;
    std::optional<QPoint> m_teachersPlace;
};
