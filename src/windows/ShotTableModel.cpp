// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShotTableModel.h"

#include "model/ShotTableText.h"
#include "scene/ScenePainter.h"

#include <QColor>
#include <QCoreApplication>

namespace {

using ShotTableText::Column;

// The trails' colours in words, for those who do not see the swatch.
QString colourName(int index)
{
    // The macro only marks the words for translation; the lookup below runs at each call and so
    // follows the present language. Indices past the end wrap round: 5 % 5 gives 0, "oranžová"
    // again. The index must not be negative.
    static const char* const names[] = {QT_TRANSLATE_NOOP("ShotTableModel", "oranžová"),
                                        QT_TRANSLATE_NOOP("ShotTableModel", "cihlová"),
                                        QT_TRANSLATE_NOOP("ShotTableModel", "modrá"),
                                        QT_TRANSLATE_NOOP("ShotTableModel", "zelená"),
                                        QT_TRANSLATE_NOOP("ShotTableModel", "purpurová")};
    return QCoreApplication::translate("ShotTableModel", names[index % int(std::size(names))]);
}

// The number alone identifies a shot. A row whose trail has since left the picture still counts as
// the same, and setShots() can keep it.
bool sameShot(const LoggedShot& a, const LoggedShot& b)
{
    return a.number == b.number;
}

} // namespace

void ShotTableModel::setShots(const QList<LoggedShot>& shots)
{
    const qsizetype kept = m_shots.size();
    // The size is compared first because std::equal reads as many shots as the model holds and
    // would run past a shorter list. Holding 1, 2, 3, a new 1, 2, 3, 4 is an append; an emptied
    // list is a reset. An append spares the views a reset, which would drop their selection.
    const bool appended =
        shots.size() >= kept && std::equal(m_shots.begin(), m_shots.end(), shots.begin(), sameShot);
    if (!appended) {
        beginResetModel();
        m_shots = shots;
        endResetModel();
        return;
    }
    // Older rows change only where their trail left the picture.
    for (qsizetype row = 0; row < kept; ++row)
        m_shots[row] = shots[row];
    // Just the swatch column is announced, so a kept shot's other cells must not change under the
    // same number. With no kept rows the last index would be row -1.
    if (kept > 0)
        emit dataChanged(index(0, Column::Swatch), index(int(kept) - 1, Column::Swatch));
    if (shots.size() > kept) {
        // Both ends are inclusive: 3 kept of 5 inserts rows 3 to 4. The list must grow between
        // begin and end, as views count rows by it.
        beginInsertRows({}, int(kept), int(shots.size()) - 1);
        m_shots = shots;
        endInsertRows();
    }
}

// No text is stored here, so a reset is enough to make the views ask data() and headerData()
// again.
void ShotTableModel::retell()
{
    beginResetModel();
    endResetModel();
}

int ShotTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shots.size());
}

int ShotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(Column::ColumnCount);
}

QVariant ShotTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_shots.size())
        return {};
    const LoggedShot& shot = m_shots[index.row()];
    const auto column = Column(index.column());
    if (column == Column::Swatch) {
        // A trail gone from the picture leaves its swatch blank for every role, tooltip and spoken
        // text included.
        if (!shot.trailOnScreen)
            return {};
        switch (role) {
        case Qt::DecorationRole:
            return ScenePainter::trailColour(shot.colourIndex);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return tr("stopa: %1").arg(colourName(shot.colourIndex));
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return ShotTableText::cell(shot, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ShotTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Column::ColumnCount)
        return {};
    const auto column = Column(section);
    switch (role) {
    case Qt::DisplayRole:
        return ShotTableText::header(column);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return column == Column::Swatch ? tr("barva stopy") : ShotTableText::header(column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignCenter);
    default:
        return {};
    }
}
