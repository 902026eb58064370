// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A filled circle as large as fits the control, centred in it: the hidden
// marker in the form that fixes the axes' origin.
class CircleShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool outline READ outline WRITE setOutline)

public:
    explicit CircleShape(QWidget* parent = nullptr);

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(QColor color);
    bool outline() const { return m_outline; }
    void setOutline(bool outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_brushColor = Qt::white;
    bool m_outline = true;
};
