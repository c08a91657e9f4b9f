/*
 * Checks VolumeNaming::plainName. A mount folder is named by its last path part, whatever its
 * label and even with a trailing slash. A drive root takes its label, or, when it has none, the
 * root path with native separators.
 */
#include "device/volumenaming.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct PlainNameCase
{
    const char *name;
    const char *rootPath;
    const char *label;
    QString expected;
};

TEST(VolumeNaming, ThePlainNameIsTheRootFoldersOwnName)
{
    const PlainNameCase cases[] = {
        {"mount folder", "/media/user/TAVANI", "Tavani Stick", QStringLiteral("TAVANI")},
        {"mount folder with a trailing slash", "/media/user/TAVANI/", "", QStringLiteral("TAVANI")},
        {"drive root with a label", "/", "TAVANI", QStringLiteral("TAVANI")},
        {"drive root without a label", "/", "", QDir::toNativeSeparators(QStringLiteral("/"))},
    };
    for (const PlainNameCase &test : cases) {
        SCOPED_TRACE(test.name);
        const Volume volume{QString::fromUtf8(test.rootPath), QString::fromUtf8(test.label), {}, true};
        EXPECT_EQ(VolumeNaming::plainName(volume), test.expected);
    }
}

} // namespace
