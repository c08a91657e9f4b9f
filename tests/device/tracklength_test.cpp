/*
 * Checks BrowserLB::GetTrackLength, which gives a file's playing time in whole seconds. Audio
 * lengths come from the MediaInfo library the list is built with, session lengths come from the
 * header, and any other type gives zero. SetUp initialises the file-type table before any length
 * is asked for. Each test writes its files into its own DeviceTree folder. A failure answers zero,
 * and only audio failures log a line naming the file.
 */
#include "app/tvqfiletypes.h"
#include "device/browserlb.h"
#include "device/mediainfolibrary.h"
#include "tests/device/devicetree.h"
#include "tests/device/wavwriter.h"
#include "tests/fakes/logcapture.h"

#include <gtest/gtest.h>

namespace {

class TrackLength : public ::testing::Test
{
protected:
    void SetUp() override { TVQFileTypes::Initialize(); }

    double lengthOf(const QString &path) { return m_list.GetTrackLength(QFileInfo(path)); }

    DeviceTree m_tree;
    BrowserLB m_list{MediaInfoLibrary::shared()};
};

TEST_F(TrackLength, TheLibraryIsBoundByItsPlatformName)
{
    EXPECT_TRUE(MediaInfoLibrary::shared().isBound());
}

TEST_F(TrackLength, AWavDurationDropsItsMilliseconds)
{
    // Milliseconds are cut, not rounded: 59 999 ms gives 59 s and 999 ms gives 0.
    const std::pair<std::uint32_t, double> cases[] = {{59'999, 59}, {60'000, 60}, {1'500, 1}, {999, 0}};
    for (const auto &[milliseconds, seconds] : cases) {
        const QString path = m_tree.filePath(QStringLiteral("%1.wav").arg(milliseconds));
        ASSERT_TRUE(WavWriter::write(path, milliseconds));
        EXPECT_EQ(lengthOf(path), seconds) << milliseconds;
    }
}

TEST_F(TrackLength, AnMp3DurationComesFromTheLibrary)
{
    // Two seconds of silence as a Debian encoder writes them.
    const QString copy = m_tree.filePath(QStringLiteral("two.MP3"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVISA_TEST_DATA "/two-seconds.mp3"), copy));
    EXPECT_EQ(lengthOf(copy), 2);
}

TEST_F(TrackLength, ADurationBeyondThe32BitRangeIsClamped)
{
    // One sample a second: 2.2 million seconds are more milliseconds than 2^31 - 1.
    const QString path = m_tree.filePath(QStringLiteral("endless.wav"));
    ASSERT_TRUE(WavWriter::writeSamples(path, 1, 2'200'000));
    // 2 200 000 s is 2.2 billion ms, which is past 2 147 483 647. The milliseconds are held at
    // that maximum, which cuts to 2 147 483 s.
    EXPECT_EQ(lengthOf(path), 2'147'483);
}

TEST_F(TrackLength, ASessionsLengthIsHeaderWordTwo)
{
    EXPECT_EQ(lengthOf(m_tree.addSession(QStringLiteral("a.tvq"), 3725)), 3725);
    // The extension's letter case does not matter, so b.TVQ also counts as a session.
    EXPECT_EQ(lengthOf(m_tree.addSession(QStringLiteral("b.TVQ"), 65535)), 65535);
}

TEST_F(TrackLength, AFileOfNoDocumentTypeIsZeroWithoutALogLine)
{
    LogCapture log;
    // The file holds session header bytes for 60 s yet answers zero, so the type comes from the
    // name, not the contents.
    EXPECT_EQ(lengthOf(m_tree.addFile(QStringLiteral("notes.txt"), DeviceTree::sessionBytes(60))), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(TrackLength, AnAudioFileTheLibraryCannotOpenIsZeroWithOneLogLine)
{
    LogCapture log;
    // This path is never written, so the library has nothing to open.
    EXPECT_EQ(lengthOf(m_tree.filePath(QStringLiteral("vanished.wav"))), 0);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Error Getting Song Length for vanished.wav")});
}

TEST_F(TrackLength, WithoutTheLibraryAnAudioFileIsZeroWithOneLogLine)
{
    // A library name that cannot load leaves it unbound. A list built on it still answers zero and
    // logs as for a file it cannot open.
    MediaInfoLibrary missing(QStringLiteral("libmediainfo-not-installed.so.0"));
    EXPECT_FALSE(missing.isBound());
    BrowserLB list(missing);
    const QString path = m_tree.filePath(QStringLiteral("song.wav"));
    ASSERT_TRUE(WavWriter::write(path, 5000));

    LogCapture log;
    EXPECT_EQ(list.GetTrackLength(QFileInfo(path)), 0);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Error Getting Song Length for song.wav")});
}

} // namespace
