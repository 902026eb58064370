// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"

#include <QAbstractTableModel>
#include <QList>

// The log of shots as rows of a table, one a shot, newest last, for a view
// and for screen readers: Czech headers, numbers in the user's format, and
// the trail's colour beside each shot while its trail is on screen.
class ShotTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The log as it is now. New shots arrive as new rows, so that a view
    // keeps its place and selection.
    void setShots(const QList<LoggedShot>& shots);
    // Every header and cell again, in the program's language.
    void retell();
    const QList<LoggedShot>& shots() const { return m_shots; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LoggedShot> m_shots;
};
