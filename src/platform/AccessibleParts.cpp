// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleParts.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QWindow>

#include <cmath>
#include <optional>

namespace AccessibleParts {

namespace {

// What is drawn on a widget, told as a child of it.
class DrawnPartInterface : public QAccessibleInterface
{
public:
    DrawnPartInterface(QWidget* owner, QAccessible::Role role, std::function<QString()> name,
                       std::function<QRect()> place)
        : m_owner(owner), m_role(role), m_name(std::move(name)), m_place(std::move(place))
    {}

    // The owner is held by a QPointer, which becomes null by itself when the widget is destroyed,
    // so an interface that is still registered then reports itself invalid.
    bool isValid() const override { return !m_owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_owner ? m_owner->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_name() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!m_owner)
            return {};
        const QRect place = m_place();
        // Only the corner is converted: `place` gives the owner's coordinates, a screen reader
        // wants the screen's, and the size is the same in both.
        return {m_owner->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_owner || !m_owner->isVisible();
        return s;
    }

private:
    QPointer<QWidget> m_owner;
    QAccessible::Role m_role;
    std::function<QString()> m_name;
    std::function<QRect()> m_place;
};

// An entry in an owner's list of drawn parts. `after` is only compared by address, never
// dereferenced. The interface itself belongs to Qt's accessibility cache, hence the id instead of
// a pointer.
struct DrawnPart
{
    const QWidget* after;
    QAccessible::Id id;
};

struct Part
{
    // Unset, PartInterface::role() chooses a role from the other fields and the widget's class.
    std::optional<QAccessible::Role> role;
    std::function<QString()> name;
    std::function<QString()> description;
    // Empty for anything but a described slider; PartInterface::slider() tests this before any
    // value or text is given.
    SliderReading reading;
    std::function<void()> press;
    bool hidden = false;
    bool neverActive = false;
    QList<DrawnPart> drawn;
};

// Keyed by the widget's address. edit() removes an entry when its widget is destroyed, so that a
// later widget at the same address does not inherit the description.
QHash<const QObject*, Part>& parts()
{
    static QHash<const QObject*, Part> all;
    return all;
}

// Looks up without inserting, and gives null for a widget nobody has described. The pointer leads
// into the hash, so it must not be kept across a call that adds or removes an entry.
const Part* partOf(const QObject* object)
{
    const auto found = parts().constFind(object);
    return found == parts().constEnd() ? nullptr : &*found;
}

// Answers for a described widget. It stores nothing of the description: each question looks the
// Part up again, so a later setName() or hide() takes effect without a new interface.
class PartInterface : public QAccessibleWidget,
                      public QAccessibleValueInterface,
                      public QAccessibleTextInterface
{
public:
    explicit PartInterface(QWidget* widget) : QAccessibleWidget(widget) {}

    const Part& part() const
    {
        // An empty Part stands in where there is no entry, so the callers below need no null
        // check.
        static const Part none;
        const Part* found = partOf(object());
        return found ? *found : none;
    }
    // Non-null only if a reading was given and the widget really is a QSlider. The value and text
    // methods depend on it; without it reading() gives 0.0 and an empty text.
    QSlider* slider() const { return part().reading ? qobject_cast<QSlider*>(widget()) : nullptr; }
    Reading reading() const { return slider() ? part().reading(slider()->value()) : Reading{}; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts matter: the base classes lie at different addresses within the object, and the
        // caller gets a bare void* that it cannot adjust itself.
        if (slider() && type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (slider() && type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::Role role() const override
    {
        // The order decides: a role set explicitly wins, then a described slider, then a press
        // action, so a slider that also offers a press stays a spin button.
        if (part().role)
            return *part().role;
        if (slider())
            return QAccessible::SpinBox;
        if (part().press)
            return QAccessible::Button;
        if (qobject_cast<QLabel*>(widget()))
            return QAccessible::StaticText;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && part().name)
            return part().name();
        if (t == QAccessible::Description && part().description)
            return part().description();
        if (t == QAccessible::Value && slider())
            return reading().text;
        auto* label = qobject_cast<QLabel*>(widget());
        // A label is named by its own text unless an accessible name was set on it, which the base
        // class then returns.
        if (t == QAccessible::Name && label && widget()->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (part().neverActive)
            s.active = false;
        return s;
    }

    // The hidden parts are not among the children; the drawn ones are, each
    // after its widget, hidden or not.
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> shown;
        // The base class is named explicitly because the unqualified childCount() and child() are
        // overridden below and call this method, which would recurse without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            const Part* childPart = child ? partOf(child->object()) : nullptr;
            if (child && !(childPart && childPart->hidden))
                shown.append(child);
            // With children A, B (hidden) and C and a part drawn after B, the list is A, the drawn
            // part, C. Parts sharing one `after` keep the order they were added in; a part whose
            // `after` is not a child of this widget is not listed.
            for (const DrawnPart& drawn : part().drawn) {
                if (child && child->object() == drawn.after)
                    shown.append(QAccessible::accessibleInterface(drawn.id));
            }
        }
        return shown;
    }
    int childCount() const override { return int(shownChildren().size()); }
    // The list is built anew for each call, and value() gives null for an index out of range.
    QAccessibleInterface* child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    // Actions: a picture that acts offers Press instead of taking the focus.
    QStringList actionNames() const override
    {
        if (part().press)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (part().press && action == pressAction()) {
            part().press();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // The value: the position's reading, and the position nearest a value.
    QVariant currentValue() const override { return reading().value; }
    void setCurrentValue(const QVariant& value) override
    {
        QSlider* s = slider();
        if (!s)
            return;
        // The reading can be any function of the position, so it is not inverted but tried at
        // every position. With positions 0 to 10 read as tenths, 0.34 is 0.04 from position 3 and
        // 0.06 from position 4, so 3 is set. The search starts from the present position and
        // replaces it only by a strictly nearer one, so a tie does not move the slider.
        const double wanted = value.toDouble();
        int best = s->value();
        for (int position = s->minimum(); position <= s->maximum(); ++position) {
            if (std::abs(part().reading(position).value - wanted) <
                std::abs(part().reading(best).value - wanted))
                best = position;
        }
        s->setValue(best);
    }
    QVariant maximumValue() const override
    {
        // In the reading's unit, not in positions: 0 to 10 read as tenths gives 1.0 here.
        return slider() ? part().reading(slider()->maximum()).value : 0.0;
    }
    QVariant minimumValue() const override
    {
        return slider() ? part().reading(slider()->minimum()).value : 0.0;
    }
    QVariant minimumStepSize() const override
    {
        QSlider* s = slider();
        // A slider with a single position has no step, and minimum() + 1 would lie outside its
        // range.
        if (!s || s->minimum() == s->maximum())
            return 0.0;
        return std::abs(part().reading(s->minimum() + 1).value -
                        part().reading(s->minimum()).value);
    }

    // The text: the reading, read only, with no caret and no selection.
    QString fullText() const { return reading().text; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is exclusive: 0 to 4 of "6,10 m" gives "6,10".
    QString text(int start, int end) const override { return fullText().mid(start, end - start); }
    int characterCount() const override { return int(fullText().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return QString();
    }
};

// Null makes Qt go on to its other factories, so widgets that were never described keep Qt's own
// interface.
QAccessibleInterface* partFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !partOf(object))
        return nullptr;
    return new PartInterface(widget);
}

// Records what the widget's description needs, and drops a description Qt
// made before the widget was ours.
Part& edit(QWidget* widget)
{
    if (!parts().contains(widget)) {
        // The captured pointer serves only as the key; by the time destroyed() is emitted the
        // widget part of the object is already gone.
        QObject::connect(widget, &QObject::destroyed, [widget] { parts().remove(widget); });
        parts().insert(widget, Part{});
        // The entry has to be inserted before this query: if no interface exists yet, the query
        // makes one through partFactory(), which refuses widgets without an entry. Any other class
        // found here was cached earlier, and once it is deleted the next query comes to
        // partFactory().
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        if (made && !dynamic_cast<PartInterface*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // The reference holds only until another widget is added or removed, so callers use it at
    // once.
    return parts()[widget];
}

} // namespace

void install()
{
    QAccessible::installFactory(partFactory);
}

void describeSlider(QSlider* slider, std::function<QString()> name, SliderReading reading)
{
    Part& part = edit(slider);
    part.reading = std::move(reading);
    part.name = std::move(name);
}

void offerPress(QWidget* widget, std::function<void()> press)
{
    edit(widget).press = std::move(press);
    widget->setFocusPolicy(Qt::NoFocus);
}

void hide(QWidget* widget)
{
    edit(widget).hidden = true;
}

void addDrawnPart(QWidget* owner, const QWidget* after, QAccessible::Role role,
                  std::function<QString()> name, std::function<QRect()> place)
{
    // Registering hands the interface over to Qt's cache, which gives the id. Nothing looks for
    // duplicates: a second call adds a second part.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(
        new DrawnPartInterface(owner, role, std::move(name), std::move(place)));
    // edit() connects its own destroyed() handler before the one below, and handlers run in the
    // order of connection, so the list naming this id is gone before the interface is deleted.
    edit(owner).drawn.append({after, id});
    // Made by us, not for an object: the cache drops it only when told.
    QObject::connect(owner, &QObject::destroyed,
                     [id] { QAccessible::deleteAccessibleInterface(id); });
}

void setRole(QWidget* widget, QAccessible::Role role)
{
    edit(widget).role = role;
}

void setName(QWidget* widget, std::function<QString()> name)
{
    edit(widget).name = std::move(name);
}

void setDescription(QWidget* widget, std::function<QString()> description)
{
    edit(widget).description = std::move(description);
}

void neverActive(QWidget* window)
{
    edit(window).neverActive = true;
}

} // namespace AccessibleParts
