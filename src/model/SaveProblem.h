// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a file could not be written, in words a teacher can act on.
namespace SaveProblem {

QString reason(const QString& path);

} // namespace SaveProblem
