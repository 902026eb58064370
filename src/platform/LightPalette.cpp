// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LightPalette.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace LightPalette {

namespace {

// Window has no row in the table, because its colour comes from the caller of make().
struct RoleColours
{
    QPalette::ColorRole role;
    QRgb normal; // active and inactive alike
    QRgb disabled;
};

// Qt's light palette as Fusion shows it with no desktop theme (Qt 6.4),
// written out so that no theme and no later Qt version can change it.
constexpr std::array<RoleColours, 20> kColours{{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};

} // namespace

// A new QPalette starts from the application's palette, which can follow a dark theme, so a role
// with no row in the table and no line here would keep that theme's colour.
QPalette make(const QColor& background)
{
    QPalette palette;
    for (const RoleColours& colours : kColours) {
        // fromRgba() keeps the alpha byte, which the plain QRgb constructor of QColor ignores:
        // 0x80000000 for PlaceholderText stays half-transparent black instead of turning opaque.
        const QColor normal = QColor::fromRgba(colours.normal);
        palette.setColor(QPalette::Active, colours.role, normal);
        palette.setColor(QPalette::Inactive, colours.role, normal);
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    // The background goes into all three groups, so a disabled window keeps it too.
    palette.setColor(QPalette::All, QPalette::Window, background);
    return palette;
}

void apply(QWidget* window)
{
    // The background is read from the window's present palette before setPalette() replaces it, so
    // a window that wants its own must have it set before this call.
    window->setPalette(make(window->palette().color(QPalette::Active, QPalette::Window)));
}

} // namespace LightPalette
