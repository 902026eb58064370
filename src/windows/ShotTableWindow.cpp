// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShotTableWindow.h"

#include "ShotTableModel.h"
#include "model/SaveProblem.h"
#include "model/ShotTableText.h"
#include "platform/ProgramLanguage.h"
#include "platform/ZoomLayout.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMoveEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVisibleRows = 8;   // where the screen has room for them
constexpr int kLeastRows = 3;     // on a screen without room, with a scroll bar
constexpr int kCellMargin = 4;    // either side of a number
constexpr int kSwatchColumn = 28; // a 16-px swatch and its margins

} // namespace

ShotTableWindow::ShotTableWindow(QWidget* simulationWindow)
    : QWidget(simulationWindow, Qt::Tool), m_model(new ShotTableModel(this)),
      m_view(new QTableView(this)), m_copy(new QPushButton(this)), m_save(new QPushButton(this)),
      m_clear(new QPushButton(this)), m_copyReadings(new QAction(this))
{
    setObjectName(QStringLiteral("frmTabulka"));
    m_view->setObjectName(QStringLiteral("tblVystrely"));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setHighlightSections(false);
    // Narrower than its columns only where the screen has no more room.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The newest shot is the one the class talks about: it stays in view as
    // rows arrive and as the rows or the window change their size.
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ShotTableWindow::showNewest);

    m_copy->setObjectName(QStringLiteral("btnKopirovat"));
    m_save->setObjectName(QStringLiteral("btnUlozitCsv"));
    m_clear->setObjectName(QStringLiteral("btnVymazat"));
    showTexts();
    connect(m_copy, &QPushButton::clicked, this, &ShotTableWindow::copyToClipboard);
    connect(m_save, &QPushButton::clicked, this, &ShotTableWindow::saveCsvAs);
    connect(m_clear, &QPushButton::clicked, this, &ShotTableWindow::confirmClear);
    // On the rows' context menu, so that the window looks as it always has.
    m_copyReadings->setObjectName(QStringLiteral("actKopirovatMereni"));
    m_copyReadings->setEnabled(false);
    connect(m_copyReadings, &QAction::triggered, this, &ShotTableWindow::copyPinnedReadings);
    m_view->addAction(m_copyReadings);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The window's own keys, whichever of its parts has the keyboard. The
    // simulation window's keys work here too, as in any tool window of it:
    // its T closes this one again.
    const auto key = [this](const QKeySequence& sequence, auto slot) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    key(QKeySequence::Copy, &ShotTableWindow::copyToClipboard);
    key(QKeySequence(Qt::Key_Escape), &QWidget::close);
    // The table takes some keys before any shortcut: Ctrl+C would copy one
    // cell, T would search the rows.
    m_view->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    buttons->addStretch();
    buttons->addWidget(m_clear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);

    // The headers may have a font of their own from the desktop's theme,
    // which the window's does not reach.
    for (QWidget* part : std::initializer_list<QWidget*>{this, m_view, m_view->horizontalHeader()})
        m_baseFonts.emplace_back(part, part->font());
    m_baseRowHeight = m_view->verticalHeader()->defaultSectionSize();
    setShots({});
}

void ShotTableWindow::showTexts()
{
    setWindowTitle(tr("Tabulka výstřelů – Zorbalet"));
    setAccessibleName(tr("Tabulka výstřelů"));
    m_view->setAccessibleName(tr("Výstřely"));
    m_copy->setText(tr("Kopírovat"));
    m_copy->setToolTip(tr("Zkopíruje tabulku pro tabulkový procesor (Ctrl+C)"));
    m_save->setText(tr("Uložit CSV…"));
    m_save->setToolTip(tr("Uloží tabulku do souboru CSV"));
    m_clear->setText(tr("Vymazat"));
    m_clear->setToolTip(tr("Odstraní z tabulky všechny výstřely"));
    m_copyReadings->setText(tr("Kopírovat připnutá měření"));
}

void ShotTableWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    showTexts();
    // The headers and the numbers anew, and the columns fitted to them.
    m_model->retell();
    fitToTable();
}

int ShotTableWindow::zoomed(int pixels) const
{
    return int(std::lround(pixels * m_zoom));
}

void ShotTableWindow::setZoom(double factor)
{
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    for (const auto& [part, base] : m_baseFonts)
        part->setFont(ZoomLayout::scaledFont(base, factor));
    m_view->verticalHeader()->setDefaultSectionSize(zoomed(m_baseRowHeight));
    const int swatch =
        zoomed(m_view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_view));
    m_view->setIconSize(QSize(swatch, swatch));
    // The buttons' row keeps the sizes of the old fonts until asked again,
    // and the window its old least size until its layout is redone: back
    // from a large zoom, that would keep it from shrinking to its place.
    for (QLayout* part : findChildren<QLayout*>())
        part->invalidate();
    fitToTable();
    layout()->activate();
    showNewest();
}

void ShotTableWindow::setShots(const QList<LoggedShot>& shots)
{
    m_model->setShots(shots);
    // The twins' ranges show once a shot has flown with air resistance.
    m_view->setColumnHidden(ShotTableText::Column::AirRange, !ShotTableText::anyWithAir(shots));
    const bool any = !shots.isEmpty();
    m_copy->setEnabled(any);
    m_save->setEnabled(any);
    m_clear->setEnabled(any);
    fitToTable();
    showNewest();
}

void ShotTableWindow::showNewest()
{
    m_view->scrollToBottom();
}

void ShotTableWindow::fitToTable()
{
    // Every column as wide as its header and its texts, the numbers' columns
    // at least as wide as a four-digit range, so that the window keeps its
    // width as rows arrive; the swatch's column just holds it. Room for a
    // few rows at least, whatever the text size; the window is given its
    // size where it is placed.
    using ShotTableText::Column;
    QHeaderView* header = m_view->horizontalHeader();
    m_view->resizeColumnsToContents();
    const int number =
        m_view->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")) + 2 * kCellMargin;
    for (int column = Column::Height; column < Column::ColumnCount; ++column)
        header->resizeSection(column, std::max(header->sectionSize(column), number));
    header->resizeSection(Column::Swatch, zoomed(kSwatchColumn));
    m_view->setMinimumHeight(header->sizeHint().height() +
                             kLeastRows * m_view->verticalHeader()->defaultSectionSize() +
                             2 * m_view->frameWidth());
    m_tableWidth = header->length() + 2 * m_view->frameWidth() +
                   m_view->verticalScrollBar()->sizeHint().width();
}

QMargins ShotTableWindow::frameMargins() const
{
    // The decorations the window manager adds are known once it has framed
    // the window; until then, the frame of a window of this kind is about
    // this.
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return known.isNull() ? QMargins(1, 24, 1, 1) : known;
}

void ShotTableWindow::placeBeside(const WindowPlacement::Room& room)
{
    const QMargins frame = frameMargins();
    const QSize least = minimumSizeHint();
    const QMargins margins = layout()->contentsMargins();
    const QSize wanted(std::max(least.width(), m_tableWidth + margins.left() + margins.right()),
                       least.height() + (kVisibleRows - kLeastRows) *
                                            m_view->verticalHeader()->defaultSectionSize());
    if (m_teachersPlace) {
        // On the screen the teacher took it to, which need not be the
        // simulation's.
        const QScreen* there = QGuiApplication::screenAt(*m_teachersPlace);
        const QRect available = there ? there->availableGeometry() : room.available;
        setFrameGeometry(
            WindowPlacement::keptOn(available, *m_teachersPlace, wanted.grownBy(frame)));
    } else {
        setFrameGeometry(
            WindowPlacement::besideSimulation(room, wanted.grownBy(frame), least.grownBy(frame)));
    }
    showNewest();
}

void ShotTableWindow::setFrameGeometry(const QRect& placed)
{
    // A window's position is that of its frame, its size that inside it.
    m_placedAt = placed.topLeft();
    move(placed.topLeft());
    resize(placed.size().shrunkBy(frameMargins()));
}

void ShotTableWindow::copyToClipboard()
{
    const QList<LoggedShot>& shots = m_model->shots();
    if (shots.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setText(ShotTableText::tabSeparated(shots, ProgramLanguage::current()));
    mime->setData(QStringLiteral("text/csv"),
                  ShotTableText::csv(shots, false, ProgramLanguage::current()));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ShotTableWindow::setPinnedReadings(std::function<QString()> source)
{
    m_pinnedReadings = std::move(source);
}

void ShotTableWindow::setPinnedReadingsAvailable(bool available)
{
    m_copyReadings->setEnabled(available);
}

void ShotTableWindow::copyPinnedReadings()
{
    if (!m_pinnedReadings || !m_copyReadings->isEnabled())
        return;
    auto* mime = new QMimeData;
    mime->setText(m_pinnedReadings());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ShotTableWindow::saveCsvAs()
{
    QFileDialog dialog(this, tr("Uložit tabulku výstřelů – Zorbalet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Soubory CSV (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(tr("vystrely.csv"));
    ZoomLayout::zoomPopup(&dialog, m_zoom);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveCsv(dialog.selectedFiles().constFirst());
}

bool ShotTableWindow::saveCsv(const QString& path)
{
    // The name is only ever a path to write to. QSaveFile writes a file
    // beside it and renames it over the target once complete, so a failed
    // write leaves neither a half-written file nor its temporary one.
    QSaveFile file(path);
    const bool saved =
        file.open(QIODevice::WriteOnly) &&
        file.write(ShotTableText::csv(m_model->shots(), true, ProgramLanguage::current())) >= 0 &&
        file.commit();
    if (saved)
        return true;
    file.cancelWriting();
    QMessageBox box(QMessageBox::Warning, tr("Uložení se nezdařilo – Zorbalet"),
                    tr("Tabulku se nepodařilo uložit do souboru\n%1")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgUlozeni"));
    ZoomLayout::zoomPopup(&box, m_zoom);
    box.setInformativeText(SaveProblem::reason(path));
    box.setDetailedText(file.errorString());
    box.exec();
    return false;
}

void ShotTableWindow::confirmClear()
{
    QMessageBox box(QMessageBox::Question, tr("Vymazat tabulku – Zorbalet"),
                    tr("Vymazat z tabulky všechny výstřely?"), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("msgVymazat"));
    ZoomLayout::zoomPopup(&box, m_zoom);
    QPushButton* clear = box.addButton(tr("Vymazat"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(tr("Ponechat"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == clear)
        emit clearConfirmed();
}

bool ShotTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return true;
    }
    if ((key->key() == Qt::Key_T || key->key() == Qt::Key_Escape) &&
        key->modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ShotTableWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showNewest();
}

void ShotTableWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Any move but the program's own: the teacher took the window there.
    if (isVisible() && pos() != m_placedAt)
        m_teachersPlace = pos();
}

void ShotTableWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Not when the whole program is minimised: the window comes back with it.
    if (!event->spontaneous())
        emit closed();
}
