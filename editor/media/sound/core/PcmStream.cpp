#include "PcmStream.h"

#include "SoundDecoder.h"

PcmStream::PcmStream(SoundDecoder &decoder, QObject *parent) : QIODevice(parent), m_decoder(decoder)
{
    // The output asks for what it needs; a read-ahead buffer would only copy.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 PcmStream::bytesAvailable() const
{
    // The decoder makes samples on demand: until its end there is always
    // more to read.
    return QIODevice::bytesAvailable() + (m_finished ? 0 : m_decoder.format().bytesForDuration(100000));
}

qint64 PcmStream::readData(char *data, qint64 maxSize)
{
    if (m_finished || maxSize <= 0)
        return 0;
    const qint64 got = m_decoder.read(data, maxSize);
    // Less than a frame asked for is no sign of the end.
    if (got == 0 && maxSize >= m_decoder.format().bytesPerFrame())
        m_finished = true;
    m_delivered += got;
    return got;
}

qint64 PcmStream::writeData(const char *data, qint64 maxSize)
{
    Q_UNUSED(data);
    Q_UNUSED(maxSize);
    return -1;
}
