#pragma once

#include <QString>

#include <cstdint>

// Writes a PCM WAV file of silence, 8-bit mono, so a playing time is an
// exact count of samples.
class WavWriter
{
public:
    // Lasts the given milliseconds at 8000 samples a second.
    static bool write(const QString &path, std::uint32_t milliseconds);
    static bool writeSamples(const QString &path, std::uint32_t sampleRate, std::uint32_t sampleCount);
};
