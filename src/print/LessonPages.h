// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ShotLog.h"
#include "scene/SceneRenderer.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

// The pages a teacher takes home from the lesson, on paper or as PDF, the
// same on any paged device: the lesson (the picture with its trails drawn as
// lines, their legend, the shot table and the last shot worked out), the
// worksheet made from the class's shots, and its answer key on a page of its
// own, last, so that a print of the pages before it leaves it out.
namespace LessonPages {

struct Content
{
    // The scene as the window shows it, its picture given as strokes.
    SceneRenderer::Scene scene;
    QList<LoggedShot> shots;
    QDateTime printed;
    QString fontFamily;
};

// Where the picture stands on the lesson's first page, in millimetres from
// the paper's top left corner.
QRectF sceneRectMm(const Content& content);

// Every page onto the device, A4 when it is a PDF writer, on the paper the
// print dialog chose otherwise; a printer's page ranges leave the rest out.
// Returns the number of pages the whole set has.
int paint(QPagedPaintDevice& device, const Content& content);

} // namespace LessonPages
