/*
 * Checks how files are found in the resources folder. Resources::item gives a file's path only
 * when that file exists, Resources::folder picks a folder beside the executable, and
 * Pictures::load builds an image from resource names. TempResources supplies a temporary folder
 * holding the files each test adds.
 */
#include "platform/pictures.h"
#include "platform/resources.h"
#include "tests/fakes/tempresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Resources, ItemIsFoundOnlyWhenItExists)
{
    TempResources resources;
    const QString path = resources.addFile(QStringLiteral("new.tvq"), QByteArray(12, '\0'));
    EXPECT_EQ(Resources::item(QStringLiteral("new.tvq")), path);
    EXPECT_TRUE(Resources::item(QStringLiteral("missing.tvq")).isEmpty());
    EXPECT_TRUE(Resources::item(QString()).isEmpty());
}

TEST(Resources, FolderBesideTheExecutablePrefersItsOwnName)
{
    Resources::resetFolder();
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString named = QCoreApplication::applicationName() + QStringLiteral(" Resources");
    // mkdir fails when the folder already exists, so only a folder made here is removed
    // afterwards.
    const bool created = beside.mkdir(named);
    EXPECT_EQ(Resources::folder(), beside.filePath(named));
    if (created)
        beside.rmdir(named);
    // The fallback name "Resources" can only be checked while no "<app> Resources" folder is
    // present.
    if (!beside.exists(named)) {
        EXPECT_EQ(Resources::folder(), beside.filePath(QStringLiteral("Resources")));
    }
}

TEST(Pictures, LoadsFromTheResourcesFolderAndGivesNullWhenNothingIsThere)
{
    TempResources resources;
    resources.addPicture(QStringLiteral("Icon.png"));
    EXPECT_FALSE(Pictures::load({QStringLiteral("Icon.png")}).isNull());
    EXPECT_TRUE(Pictures::load({QStringLiteral("Missing.png")}).isNull());
    // An empty list of names gives a null picture as well.
    EXPECT_TRUE(Pictures::load({}).isNull());
}

} // namespace
