// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/RepaintPatches.h"

#include <algorithm>

namespace {

qint64 area(const QRect& r)
{
    return qint64(r.width()) * r.height();
}

// Merged, two rectangles are repainted as one box at most twice as large
// as both, apart by less than their own size. Patches never overlap: each
// is painted on its own, and what is drawn over the picture must be drawn
// once.
bool worthMerging(const QRect& a, const QRect& b, int growth)
{
    return a.intersects(b) || area(a | b) * 100 <= (area(a) + area(b)) * (100 + growth);
}

} // namespace

QRect RepaintPatches::add(const QRect& what)
{
    if (what.isEmpty())
        return {};
    QRect patch = what;
    // A merged patch is larger and may now be worth merging with another.
    for (auto near = m_patches.begin(); near != m_patches.end();) {
        if (near->contains(patch))
            return patch == what ? QRect() : *near;
        if (worthMerging(*near, patch, m_growth)) {
            patch |= *near;
            m_patches.erase(near);
            near = m_patches.begin();
        } else {
            ++near;
        }
    }
    m_patches.push_back(patch);
    return patch;
}
