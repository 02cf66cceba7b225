/*
 * Builds the Japanese texts and the position bar's range for the file information window, without
 * keeping any state. audioText only lays out strings that ClassVBMP3 already holds, whereas
 * refusalText opens the file itself in a short-lived SoundLibrary and has faultText word the
 * recorded reason.
 */
#include "PlayerTexts.h"

#include "ClassVBMP3.h"
#include "CommonPaths.h"
#include "SoundLibrary.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString line(const QString &label, const QString &value)
{
    return label + QLatin1Char('\t') + value + kCrLf;
}

} // namespace

QString PlayerTexts::audioText(const ClassVBMP3 &s)
{
    // One line serves both kinds of file: the bit rate where there is one, otherwise the bits per
    // sample under their own label.
    const bool bitRate = !s.MP3BitRate().isEmpty();
    QString text = QStringLiteral("・――― ｵｰﾃﾞｨｵ情報 ―――・") + kCrLf;
    text += line(QStringLiteral("ﾀｲﾌﾟ"), s.MP3Type());
    text += line(QStringLiteral("ﾁｬﾝﾈﾙ"), s.MP3Channel());
    text += line(bitRate ? QStringLiteral("ﾋﾞｯﾄﾚｰﾄ") : QStringLiteral("ﾋﾞｯﾄ"),
                 bitRate ? s.MP3BitRate() : s.MP3Bit());
    text += line(QStringLiteral("ｻﾝﾌﾟﾘﾝｸﾞﾚｰﾄ "), s.MP3SamplingRate());
    text += line(QStringLiteral("ﾀｲﾑ "), s.MP3TotalTime());
    text += line(QStringLiteral("ﾄﾗｯｸ名"), s.MP3TrackName());
    text += line(QStringLiteral("ｱｰﾃｨｽﾄ名"), s.MP3ArtistName());
    if (s.MP3TagTrue()) {
        text += kCrLf + QStringLiteral("・―――― TAG情報 ――――・") + kCrLf;
        text += line(QStringLiteral("ﾄﾗｯｸ名"), s.MP3TagTrackName());
        text += line(QStringLiteral("ｱｰﾃｨｽﾄ名"), s.MP3TagArtistName());
        text += line(QStringLiteral("ｱﾙﾊﾞﾑ名"), s.MP3TagAlbumName());
        text += line(QStringLiteral("年"), s.MP3TagYear());
        text += line(QStringLiteral("ｺﾒﾝﾄ"), s.MP3TagComment());
        text += line(QStringLiteral("ｼﾞｬﾝﾙ"), s.MP3TagGenreName());
    }
    return text;
}

PlayerTexts::SeekRange PlayerTexts::seekRange(qint32 totalSeconds)
{
    // Without a playing time the maximum stays at 1, so the bar never gets an empty range, and the
    // large step is 0.
    if (totalSeconds <= 0)
        return {1, 0};
    // The large step is a tenth of the sound, rounded down: 125 seconds give {125, 12}.
    if (totalSeconds > 10)
        return {totalSeconds, totalSeconds / 10};
    // Up to 10 seconds the step is fixed at 1, since 7 / 10 would round down to 0.
    return {totalSeconds, 1};
}

QString PlayerTexts::pictureSizeText(int width, int height)
{
    return QStringLiteral("  幅:") + QString::number(width) + QStringLiteral(" / 高さ:") +
           QString::number(height);
}

bool PlayerTexts::isSoundFileName(const QString &path)
{
    // Upper case makes "mp3" and "Mp3" match; the comparison expects the extension without its
    // dot.
    const QString extension = CommonPaths().CFile(path, 2).toUpper();
    return extension == QLatin1String("MP3") || extension == QLatin1String("WAV");
}

QString PlayerTexts::faultText(SoundFault fault)
{
    // There is no default branch, so a compiler can warn when a new fault has no text. None leaves
    // the switch and gets the empty string.
    switch (fault) {
    case SoundFault::None:
        break;
    case SoundFault::Unreadable:
        return QStringLiteral("ﾌｧｲﾙを読み込めません");
    case SoundFault::Empty:
        return QStringLiteral("ﾌｧｲﾙが空です");
    case SoundFault::WaveCut:
        return QStringLiteral("WAVE ﾌｧｲﾙが途中で切れています");
    case SoundFault::WaveNoFormat:
        return QStringLiteral("WAVE ﾌｧｲﾙに形式情報 (fmt ﾁｬﾝｸ) がありません");
    case SoundFault::WaveBadLayout:
        return QStringLiteral("WAVE ﾌｧｲﾙのｻﾝﾌﾟﾙ形式が正しくありません");
    case SoundFault::WaveNotPcm:
        return QStringLiteral("PCM 以外の WAVE ﾌｧｲﾙ (MP3, 浮動小数点, ADPCM など) は再生できません");
    case SoundFault::NoMpegAudio:
        return QStringLiteral("MPEG ｵｰﾃﾞｨｵとして読めるﾌﾚｰﾑがありません");
    }
    return QString();
}

QString PlayerTexts::refusalText(const QString &path)
{
    // A library of its own leaves the player's open file and position alone, and closes this file
    // on return.
    SoundLibrary library;
    MP3FormatInfo info{};
    if (library.open(path, &info) != 0)
        return QString();
    return faultText(library.openFault());
}
