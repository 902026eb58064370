// The spoken explanation behind the loudspeaker.
#include "Main.h"

#include <QResource>

#include <cstring>

void TfrmMain::prepareCommentary()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    soundData = reinterpret_cast<const char*>(recording.data());
    soundSize = recording.isValid() ? recording.size() : 0;
    // Zero-filled and not touched until the first click, so the pages cost
    // no memory until then.
    soundCopy.reset(static_cast<char*>(std::calloc(std::size_t(soundSize) + 1, 1)));
}

void TfrmMain::imgVykladClick()
{
    m_player.stop();
    if (!soundCopy || !soundData)
        return;
    std::memcpy(soundCopy.get(), soundData, std::size_t(soundSize));
    m_player.play(soundCopy.get(), soundSize);
}

void TfrmMain::imgVykladMouseEnter()
{
    imgVyklad->SetPicture(imgVykladOn->picture());
}

void TfrmMain::imgVykladMouseLeave()
{
    imgVyklad->SetPicture(imgVykladOff->picture());
}
