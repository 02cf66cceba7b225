#pragma once

// Why the sound library refuses a file.
enum class SoundFault
{
    None,
    Unreadable,    // the file cannot be opened or read
    Empty,         // the file holds no byte
    WaveCut,       // a WAVE file ends inside its header or its data
    WaveNoFormat,  // a WAVE file without its format chunk before the data
    WaveBadLayout, // a WAVE format that describes no possible sample layout
    WaveNotPcm,    // MP3 inside WAVE, floating point, ADPCM and the like
    NoMpegAudio    // no run of MPEG audio frames that decode
};
