// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <vector>

// What one frame asks to repaint, kept as a few rectangles. A tick asks for
// a dozen small ones close together: the ball's old and new places, its
// arrows, the trail's new piece, the marks beside it. The raster engine
// clips every drawing to a region of many rectangles line by line, which
// costs more than the drawing itself; a patch of one rectangle is clipped
// at once. So rectangles are merged into the box around them wherever that
// box covers at most a quarter more than they do; overlapping ones always
// are.
class RepaintPatches
{
public:
    // Adds what to the frame's repaint. Returns the patch that now holds it
    // when that patch is new or has grown, and an empty rectangle when a
    // patch already held it: only a new or grown patch is asked for again.
    QRect add(const QRect& what);
    const std::vector<QRect>& patches() const { return m_patches; }
    // The frame was painted: the next one starts with no patch.
    void clear() { m_patches.clear(); }

private:
    std::vector<QRect> m_patches;
};
