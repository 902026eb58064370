// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/RepaintPatches.h"

namespace {

qint64 area(const QRect& r)
{
    return qint64(r.width()) * r.height();
}

// Two rectangles are merged where the box around them covers at most a
// quarter more than they do. Patches never overlap: each is painted on its
// own, and what is drawn over the picture must be drawn once.
bool worthMerging(const QRect& a, const QRect& b)
{
    return a.intersects(b) || area(a | b) * 4 <= (area(a) + area(b)) * 5;
}

} // namespace

QRect RepaintPatches::add(const QRect& what)
{
    if (what.isEmpty())
        return {};
    QRect patch = what;
    // A merged patch is larger and may now be worth merging with another.
    // Patches never overlap, so only what was asked for, before any merge,
    // can lie inside one.
    for (auto near = m_patches.begin(); near != m_patches.end();) {
        if (near->contains(patch))
            return {};
        if (worthMerging(*near, patch)) {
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
