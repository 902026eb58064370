#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSound, "zorbalet.sound", QtWarningMsg)

// The file CMake makes of the target zorbalet_sound (src/sound/).
const QString kModuleFile = QStringLiteral("zorbalet-sound.so");
} // namespace

QStringList SoundModule::defaultDirectories()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(here + QStringLiteral("/../lib/zorbalet/modules")),
            QDir::cleanPath(here + QStringLiteral("/lib/zorbalet/modules"))};
}

std::unique_ptr<SoundOutput> SoundModule::createOutput(const QStringList& directories)
{
    for (const QString& directory : directories) {
        const QString path = directory + QLatin1Char('/') + kModuleFile;
        if (!QFileInfo::exists(path))
            continue;
        // Never unloaded: Qt Multimedia keeps threads and static state that
        // must outlive every output.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto create =
            reinterpret_cast<CreateSoundOutput>(module.resolve(ZORBALET_SOUND_OUTPUT_ENTRY));
        if (!create) {
            qCDebug(lcSound) << "no sound module at" << path << module.errorString();
            continue;
        }
        if (SoundOutput* output = create())
            return std::unique_ptr<SoundOutput>(output);
    }
    qCWarning(lcSound, "no sound module found beside the program; the explanation stays silent");
    return nullptr;
}
