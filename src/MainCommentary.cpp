// The spoken explanation behind the loudspeaker.
#include "Main.h"

#include "ui_frmMain.h"

#include <QResource>

#include <cstring>

void TfrmMain::prepareCommentary()
{
    const QResource recording(QStringLiteral(":/WAVE/SND_KOMENT"));
    m_soundData = reinterpret_cast<const char*>(recording.data());
    m_soundSize = recording.isValid() ? recording.size() : 0;
    // Zero-filled and not touched until the first click, so the pages cost
    // no memory until then.
    m_soundCopy.reset(static_cast<char*>(std::calloc(std::size_t(m_soundSize) + 1, 1)));
}

void TfrmMain::imgVykladClick()
{
    m_player.stop();
    if (!m_soundCopy || !m_soundData)
        return;
    std::memcpy(m_soundCopy.get(), m_soundData, std::size_t(m_soundSize));
    m_player.play(m_soundCopy.get(), m_soundSize);
}

void TfrmMain::imgVykladMouseEnter()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOn->picture());
}

void TfrmMain::imgVykladMouseLeave()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOff->picture());
}
