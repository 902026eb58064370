// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ZoomLayout.h"

#include "scene/ZoomRule.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr const char* kProperty = "zorbaletZoomLayout";

// Text does not grow exactly with its font: hinting rounds each letter's
// advance. A one-line label whose zoomed text would lose its last letter
// grows by the pixels it lacks, towards where its text runs.
QRect withRoomForText(const QWidget* widget, QRect shown)
{
    // Only a label with a single run of plain text can be measured this way; wrapped, empty and
    // rich text keep the scaled rectangle.
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || label->wordWrap() || label->text().isEmpty() ||
        label->textFormat() == Qt::RichText)
        return shown;
    const QMargins margins = label->contentsMargins();
    // The width left for text is what remains after the contents margins and the label's own
    // margin, which applies on both sides.
    const int inside = shown.width() - margins.left() - margins.right() - 2 * label->margin();
    const int lacking = label->fontMetrics().horizontalAdvance(label->text()) - inside;
    if (lacking <= 0)
        return shown;
    // The edge the text is aligned to stays where it is. Centred text grows on both sides, with an
    // odd pixel going left: 5 lacking pixels give 3 on the left and 2 on the right.
    const Qt::Alignment alignment = label->alignment();
    if (alignment & Qt::AlignRight)
        shown.setLeft(shown.left() - lacking);
    else if (alignment & Qt::AlignHCenter)
        shown.adjust(-(lacking + 1) / 2, 0, lacking / 2, 0);
    else
        shown.setRight(shown.right() + lacking);
    return shown;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3, where
// a bare cast would cut both to 2 and -2.
int rounded(double value)
{
    return int(std::lround(value));
}
} // namespace

ZoomLayout::ZoomLayout(QWidget* root) : QObject(root), m_root(root)
{
    // The property is how of() finds this object from a widget inside the root. It is stored as
    // QObject* and must be read back as that same type.
    root->setProperty(kProperty, QVariant::fromValue<QObject*>(this));
}

ZoomLayout* ZoomLayout::of(const QWidget* widget)
{
    // The nearest layout on the way up wins. The property is checked before isWindow(), so a
    // layout on the window itself is found, but the search does not go on into the window's
    // parent: a dialog does not take its zoom from the window that opened it.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant layout = w->property(kProperty);
        if (layout.isValid())
            return static_cast<ZoomLayout*>(layout.value<QObject*>());
        if (w->isWindow())
            break;
    }
    return nullptr;
}

double ZoomLayout::factor(const QWidget* widget)
{
    const ZoomLayout* layout = of(widget);
    return layout ? layout->m_factor : 1.0;
}

// The font is scaled from what the popup has now, with no base remembered, so this is meant to be
// called once for a popup.
void ZoomLayout::zoomPopup(QWidget* popup, double factor)
{
    if (factor == 1.0)
        return;
    popup->setFont(scaledFont(popup->font(), factor));
}

QFont ZoomLayout::scaledFont(QFont font, double factor)
{
    return ZoomRule::font(std::move(font), factor);
}

int ZoomLayout::scaled(const QWidget* widget, int base)
{
    return rounded(base * factor(widget));
}

QRect ZoomLayout::scaledRect(const QRect& base) const
{
    return ZoomRule::rect(base, m_factor);
}

// The first call for a widget records its present geometry and font; later calls return that
// record. It must therefore run before the widget is scaled.
ZoomLayout::Base& ZoomLayout::baseOf(QWidget* widget)
{
    auto found = m_bases.find(widget);
    if (found == m_bases.end()) {
        // Not yet zoomed: what it has now is its base.
        found = m_bases.insert(
            widget, {widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont)});
        // Without this a new widget at the same address would be given the old one's base.
        connect(widget, &QObject::destroyed, this, [this, widget] { m_bases.remove(widget); });
    }
    return *found;
}

void ZoomLayout::apply(QWidget* widget, const Base& base) const
{
    if (m_factor == 1.0) {
        // An empty QFont removes the font set while zoomed, so a widget that had none of its own
        // inherits from its parent again.
        widget->setFont(base.ownFont ? base.font : QFont());
        if (widget == m_root)
            widget->setFixedSize(base.geometry.size());
        else
            widget->setGeometry(base.geometry);
        return;
    }
    widget->setFont(scaledFont(base.font, m_factor));
    // The backdrop places the window; only its size is ours.
    if (widget == m_root)
        widget->setFixedSize(scaledRect(base.geometry).size());
    else
        widget->setGeometry(withRoomForText(widget, scaledRect(base.geometry)));
}

// Each factor is applied to the recorded bases, not to what is shown, so going from 1.5 to 2 adds
// up no rounding errors.
void ZoomLayout::setFactor(double factor)
{
    if (factor == m_factor)
        return;
    // The earlier state is put back at the end, so updates that the caller had switched off stay
    // off.
    const bool updates = m_root->updatesEnabled();
    m_root->setUpdatesEnabled(false);
    // Bases are taken while every widget still has its own.
    QList<QWidget*> widgets{m_root};
    for (QWidget* child : m_root->findChildren<QWidget*>())
        if (!child->isWindow())
            widgets.append(child);
    // This needs a loop of its own: scaling a parent changes the fonts its children inherit, and a
    // base taken after that would already be zoomed.
    for (QWidget* widget : widgets)
        baseOf(widget);
    // Set between the two loops because apply() reads it.
    m_factor = factor;
    // Parents first, so that a child's font is resolved against its parent's
    // new one.
    for (QWidget* widget : widgets)
        apply(widget, m_bases.value(widget));
    // At factor 1 the widgets themselves hold their base values, and later moves go straight to
    // them, so the next zoom has to record afresh.
    if (m_factor == 1.0)
        m_bases.clear();
    m_root->setUpdatesEnabled(updates);
    emit factorChanged(m_factor);
}

QRect ZoomLayout::geometry(const QWidget* widget)
{
    ZoomLayout* layout = of(widget);
    if (!layout || layout->m_factor == 1.0)
        return widget->geometry();
    // A widget added since the last setFactor() has no record yet, so its present geometry becomes
    // its base here; the const_cast is there for that recording.
    return layout->baseOf(const_cast<QWidget*>(widget)).geometry;
}

void ZoomLayout::setGeometry(QWidget* widget, const QRect& base)
{
    ZoomLayout* layout = of(widget);
    if (!layout || layout->m_factor == 1.0) {
        widget->setGeometry(base);
        return;
    }
    // baseOf() comes first so that the font is recorded as well; the new geometry then replaces
    // the recorded one and is what the next setFactor() scales.
    Base& known = layout->baseOf(widget);
    known.geometry = base;
    widget->setGeometry(withRoomForText(widget, layout->scaledRect(base)));
}

void ZoomLayout::move(QWidget* widget, QPoint base)
{
    ZoomLayout* layout = of(widget);
    if (!layout || layout->m_factor == 1.0) {
        widget->move(base);
        return;
    }
    // The size is the base size, since setGeometry() scales the whole rectangle and a shown size
    // would be scaled twice.
    setGeometry(widget, QRect(base, geometry(widget).size()));
}

void ZoomLayout::resize(QWidget* widget, QSize base)
{
    ZoomLayout* layout = of(widget);
    if (!layout || layout->m_factor == 1.0) {
        widget->resize(base);
        return;
    }
    setGeometry(widget, QRect(geometry(widget).topLeft(), base));
}

QFont ZoomLayout::font(const QWidget* widget)
{
    ZoomLayout* layout = of(widget);
    if (!layout || layout->m_factor == 1.0)
        return widget->font();
    return layout->baseOf(const_cast<QWidget*>(widget)).font;
}

QPoint ZoomLayout::fromBase(const QWidget* widget, QPoint base)
{
    const double k = factor(widget);
    return {rounded(base.x() * k), rounded(base.y() * k)};
}

QRegion ZoomLayout::shownArea(const QWidget* widget, const QRegion& base)
{
    const double k = factor(widget);
    if (k == 1.0)
        return base;
    QRegion shown;
    // Each rectangle is widened to whole pixels so that partly covered ones are included: x 1 and
    // width 3 at factor 1.5 span 1.5 to 6, which becomes x 1 and width 5.
    for (const QRect& rect : base)
        shown +=
            QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k).toAlignedRect();
    return shown;
}

QPoint ZoomLayout::toBase(const QWidget* widget, QPointF shown)
{
    const double k = factor(widget);
    // Rounding means that this and fromBase() do not always undo each other: at 1.5 a shown 7
    // becomes 5, and 5 goes back to 8.
    return QPointF(shown.x() / k, shown.y() / k).toPoint();
}
