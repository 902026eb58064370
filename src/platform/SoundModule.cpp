/*
 * Gets the sound module's factory function through ProgramModule, calls it and puts the raw object
 * it returns into a unique_ptr, which then owns it. A missing module and a factory that returns
 * null end alike, in a warning and nullptr.
 */
#include "platform/SoundModule.h"

#include "platform/ProgramModule.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSound, "zorbalet.sound", QtWarningMsg)

// The file CMake makes of the target zorbalet_sound (src/sound/).
const QString kModuleFile = QStringLiteral("zorbalet-sound.so");
} // namespace

QStringList SoundModule::defaultDirectories()
{
    return ProgramModule::defaultDirectories();
}

std::unique_ptr<SoundOutput> SoundModule::createOutput(const QStringList& directories)
{
    const auto create = reinterpret_cast<CreateSoundOutput>(
        ProgramModule::entry(kModuleFile, ZORBALET_SOUND_OUTPUT_ENTRY, directories));
    if (SoundOutput* output = create ? create() : nullptr)
        return std::unique_ptr<SoundOutput>(output);
    qCWarning(lcSound, "no sound module found beside the program; the explanation stays silent");
    return nullptr;
}
