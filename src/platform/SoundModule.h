#pragma once

#include "platform/SoundOutput.h"

#include <QStringList>

#include <memory>

// Opens the sound module, the one part of the program that links Qt
// Multimedia, on first use, where ProgramModule looks for it.
namespace SoundModule {

QStringList defaultDirectories();
// A new output from the first directory whose module opens, or nothing if
// none does (missing, unreadable, or of another build); never throws.
std::unique_ptr<SoundOutput> createOutput(const QStringList& directories = defaultDirectories());

} // namespace SoundModule
