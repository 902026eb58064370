// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that tells when the pointer enters it, when it leaves it and when
// it is clicked with the left button. The window's loudspeaker is one.
class THoverImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)

public:
    explicit THoverImage(QWidget* parent = nullptr);

    bool AutoSize() const { return FAutoSize; }
    // Sizes the control to its picture when switched on; does not repaint.
    void SetAutoSize(bool value);

    const QPixmap& Picture() const { return FPicture; }
    // Takes its own copy of the picture, sizes the control to it when
    // AutoSize is on, and repaints.
    void SetPicture(const QPixmap& value);

signals:
    void click();
    void mouseEnter();
    void mouseLeave();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SizeToPicture();

    bool FAutoSize = false;
    QPixmap FPicture;
    bool FMouseOutside = true;
};
