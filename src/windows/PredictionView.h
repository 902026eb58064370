// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/OverlayPlacement.h"
#include "model/SceneGeometry.h"
#include "model/ShotLog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class SceneView;
class PredictionDialog;
class QPainter;
class QWidget;

// "Odhad dopadu": the class says where the next shot will land, by number in
// a small dialog or by one click on the scene, and sees a flag there on the
// ground line. When that shot lands, a line above the flag tells the
// prediction, the true range and the error. It draws over the scene's
// picture and shows nothing until a prediction is made.
class PredictionView : public QObject
{
    Q_OBJECT

public:
    using FrameSource = std::function<SceneGeometry::Frame()>;
    // What the result line should leave uncovered when it shows, in picture
    // coordinates.
    using KeepClearSource = std::function<OverlayPlacement::KeepClear()>;

    // The flag and the result are drawn on the scene; clicks come from the
    // picture's place on the window.
    PredictionView(SceneView* scene, QWidget* picture, QWidget* window, FrameSource frame);
    ~PredictionView() override;

    void setKeepClear(KeepClearSource keepClear) { m_keepClear = std::move(keepClear); }

    // Asks for the range; while the dialog is open a click on the scene
    // answers too.
    void openDialog();
    // The next click on the scene sets the prediction.
    void armMouse();
    bool awaitingClick() const { return m_armed; }
    PredictionDialog* dialog() const;

    // A prediction made, waiting for the next shot: its flag.
    void showPending(double metres);
    // A shot was fired. With a prediction its flag stays and its result
    // waits for the landing (or shows at once when it never lands);
    // without one the scene shows nothing of predictions.
    void shotFired(const LoggedShot& shot);
    void shotLanded();
    // The shot is reset: a fired prediction and its result go; one still
    // waiting for its shot stays.
    void reset();
    // The result line in the program's language now.
    void languageChanged();

    std::optional<double> flag() const { return m_flag; }
    // The class is guessing: the dialog is open, a click is awaited, a guess
    // waits for its shot, or its shot flies. The range stays hidden until
    // the result line shows it.
    bool answerPending() const;
    // The result line on the scene, empty while none shows.
    QString resultText() const { return m_resultShown ? m_result : QString(); }

    // Where the flag's pole stands on the picture, and the result's box.
    QPoint flagFoot() const;
    QRect resultRect() const;
    // All the flag takes of the picture: pole, cloth or arrow, and label.
    std::optional<QRect> flagRect() const;

signals:
    void predicted(double metres);
    // answerPending() may have changed.
    void pendingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(QPainter& painter) const;
    void setArmed(bool armed);
    void changed();
    void showResult();
    QRect flagLabelBox() const;

    SceneView* m_scene;
    QWidget* m_picture;
    QWidget* m_window;
    FrameSource m_frame;
    QPointer<PredictionDialog> m_dialog;
    bool m_armed = false;
    std::optional<double> m_flag;
    bool m_flagFired = false; // the flag belongs to a shot already fired
    QString m_result;
    LoggedShot m_resultOf; // the shot the result line tells of
    bool m_resultShown = false;
    QRect m_resultPlace; // where the result line stands while it shows
    KeepClearSource m_keepClear;
};
