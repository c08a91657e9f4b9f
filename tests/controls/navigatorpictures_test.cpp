/*
 * Tests how the navigator's four button pictures are loaded and cached. The fixture empties the
 * picture cache and installs a loader that records each list of requested names and returns
 * whatever `answer` holds. Teardown restores the real loader and empties the cache again, so no
 * test sees pictures cached by another. The last test uses the real loader on the shipped files.
 */
#include "controls/navigator.h"
#include "controls/navigatorpictures.h"
#include "platform/resources.h"
#include "tests/fakes/tempresources.h"

#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class NavigatorPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cache is cleared before the fake loader goes in, so no earlier picture can answer an
        // accessor without a request being recorded.
        clearNavigatorPictures();
        Pictures::setLoader([this](const QStringList &names) {
            requests << names;
            return answer;
        });
    }
    void TearDown() override
    {
        Pictures::resetLoader();
        clearNavigatorPictures();
    }

    QList<QStringList> requests;
    // A default `Picture` stays in place until a test assigns one, and it reads as null, so a test
    // that sets nothing sees every picture as missing.
    Picture answer;
};

Picture aPicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return Picture(pixmap);
}

TEST_F(NavigatorPicturesTest, EachAccessorAsksForItsOwnFileOnceItLoaded)
{
    answer = aPicture();
    // The second round must add no requests, so the expected list has exactly one entry per
    // accessor, in call order.
    for (int i = 0; i < 2; ++i) {
        FirstIcon();
        PrevIcon();
        NextIcon();
        LastIcon();
    }
    const QList<QStringList> expected{{QStringLiteral("FirstIcon.png")},
                                      {QStringLiteral("PrevIcon.png")},
                                      {QStringLiteral("NextIcon.png")},
                                      {QStringLiteral("LastIcon.png")}};
    EXPECT_EQ(requests, expected);
}

TEST_F(NavigatorPicturesTest, AMissingPictureIsLookedForAgainAndTheButtonStillWorks)
{
    EXPECT_TRUE(NextIcon().isNull());
    Navigator navigator;
    EXPECT_TRUE(navigator.NextButton()->icon().isNull());
    // The count is two, one from the direct call and one from building the button, because a null
    // result is not cached.
    EXPECT_EQ(requests.count(QStringList{QStringLiteral("NextIcon.png")}), 2);
    answer = aPicture();
    EXPECT_FALSE(NextIcon().isNull());
}

TEST_F(NavigatorPicturesTest, LaterNavigatorsReuseTheLoadedPictures)
{
    answer = aPicture();
    Navigator first;
    Navigator second;
    // Four requests come from the first navigator, one per button, and the second navigator adds
    // none.
    EXPECT_EQ(requests.size(), 4);
    // Equal cache keys show that both buttons got the same pixmap, not two separate loads.
    EXPECT_EQ(second.LastButton()->icon().cacheKey(), first.LastButton()->icon().cacheKey());
}

TEST(NavigatorPictureFiles, TheShippedPicturesAre16PixelImages)
{
    clearNavigatorPictures();
    // This test has no fixture, so it points the resources at the source tree's picture folder
    // itself.
    Resources::setFolder(QStringLiteral(CORVISA_SOURCE_RESOURCES));
    for (const char *name : {"FirstIcon.png", "PrevIcon.png", "NextIcon.png", "LastIcon.png"}) {
        SCOPED_TRACE(name);
        const QImage image(Resources::item(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), QSize(16, 16));
    }
    Navigator navigator;
    for (QToolButton *button :
         {navigator.FirstButton(), navigator.PrevButton(), navigator.NextButton(), navigator.LastButton()})
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    // The folder and cache are restored by hand, because a plain `TEST` has no teardown.
    Resources::resetFolder();
    clearNavigatorPictures();
}

} // namespace
