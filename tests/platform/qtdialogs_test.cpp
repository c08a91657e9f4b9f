/*
 * Runs QtDialogs' modal question and message boxes under a real QApplication event loop.
 * Zero-delay single-shot timers fire only once the box's own loop is running, so they can act on
 * the box while the call still blocks. They either delete its owner, or inspect the box and click
 * it. When the owner goes away, the question must end as Cancel and the message must leave no
 * modal window open.
 */
#include "platform/qtdialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Deletes the owner as soon as its dialog's loop runs, as a window that
// closes itself when the dialog takes the activation would.
void deleteWhileUp(QWidget *owner)
{
    // The timer's context is qApp rather than the owner, so the deletion still runs even though
    // the owner itself is what goes.
    QTimer::singleShot(0, qApp, [owner] { delete owner; });
}

TEST(QtDialogsTest, AQuestionWhoseOwnerGoesWhileItIsUpEndsAsCancel)
{
    // Allocated on the heap because the timer deletes it.
    auto *owner = new QWidget;
    owner->show();
    deleteWhileUp(owner);
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.askYesNoCancel(owner, QStringLiteral("Save?"), QStringLiteral("Title"), Dialogs::Answer::Yes),
              Dialogs::Answer::Cancel);
}

TEST(QtDialogsTest, AMessageWhoseOwnerGoesWhileItIsUpEnds)
{
    auto *owner = new QWidget;
    owner->show();
    deleteWhileUp(owner);
    QtDialogs dialogs;
    // Called through the Dialogs interface; afterwards no modal window may remain.
    static_cast<Dialogs &>(dialogs).message(owner, QStringLiteral("Saved."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtDialogsTest, TheQuestionIsTheOwnersAndAnswersWithTheButtonPressed)
{
    QWidget owner;
    owner.show();
    QTimer::singleShot(0, qApp, [&owner] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("File Not Saved"));
        // Pressing No must come back as Answer::No, not as the Cancel default passed in.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(QtDialogs().askYesNoCancel(&owner, QStringLiteral("Save?"), QStringLiteral("File Not Saved"),
                                         Dialogs::Answer::Cancel),
              Dialogs::Answer::No);
}

} // namespace
