/*
 * Tests the lazily loaded menu pictures. The fixture swaps in a loader that records each list of
 * file names it is asked for and returns whatever picture the test has set. It also clears the
 * picture cache before and after each test. The last test uses the real loader with a temporary
 * resources folder.
 */
#include "app/menupictures.h"
#include "tests/fakes/tempresources.h"

#include <gtest/gtest.h>

namespace {

class MenuPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearMenuPictures();
        // The lambda captures this, so answer is read at each call, and a test can change what
        // later loads return.
        Pictures::setLoader([this](const QStringList &names) {
            requests << names;
            return answer;
        });
    }
    void TearDown() override
    {
        Pictures::resetLoader();
        clearMenuPictures();
    }

    QList<QStringList> requests;
    // Left default-constructed, it yields the null picture the second test relies on.
    Picture answer;
};

Picture aPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return Picture(pixmap);
}

TEST_F(MenuPicturesTest, ALoadedPictureIsKeptAndNotLoadedAgain)
{
    answer = aPicture();
    const Picture first = EditCutIcon();
    const Picture second = EditCutIcon();
    EXPECT_EQ(requests, (QList<QStringList>{{QStringLiteral("EditCutIcon.png")}}));
    // Equal cache keys show both calls returned the same stored picture rather than two loads.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST_F(MenuPicturesTest, ANullResultIsAskedForAgain)
{
    EXPECT_TRUE(EditCutIcon().isNull());
    EXPECT_TRUE(EditCutIcon().isNull());
    answer = aPicture();
    EXPECT_FALSE(EditCutIcon().isNull());
    // Two failed attempts plus the successful one: a null result is not cached.
    EXPECT_EQ(requests.size(), 3);
}

TEST_F(MenuPicturesTest, EachAccessorAsksForItsOwnFile)
{
    for (const MenuPicture &entry : menuPictures())
        entry.picture();
    // The three empty lists are entries whose loader call asks for no file name.
    const QList<QStringList> expected{{QStringLiteral("FileNewIcon.png")},
                                      {},
                                      {},
                                      {},
                                      {QStringLiteral("EditCutIcon.png")},
                                      {QStringLiteral("EditCopyIcon.png")},
                                      {QStringLiteral("EditPasteIcon.png")},
                                      {QStringLiteral("EditAddIcon.png")},
                                      {QStringLiteral("EditClearIcon.png")},
                                      {QStringLiteral("EditSelectAllIcon.png")}};
    EXPECT_EQ(requests, expected);
}

// No loader is swapped in here, so the real one reads the temporary folder. The cache is cleared
// at both ends because it is shared with the other tests.
TEST(MenuPictureFiles, ShippedPicturesLoadFromTheResourcesFolder)
{
    clearMenuPictures();
    TempResources resources;
    resources.addPicture(QStringLiteral("EditAddIcon.png"));
    EXPECT_FALSE(EditAddIcon().isNull());
    EXPECT_TRUE(EditClearIcon().isNull());
    EXPECT_TRUE(FileOpenIcon().isNull());
    clearMenuPictures();
}

} // namespace
