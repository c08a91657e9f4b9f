/*
 * Answers the Dialogs interface with Qt's standard dialogs. Each dialog is made on the heap,
 * parented to the owner or else the active window, and run through runModal. When a dialog is
 * deleted with its parent during exec, runModal returns nothing, and each method turns that into
 * its cancelled answer: Cancel, an empty file name or no colour. File dialogs take their filters
 * and default suffix from FileTypes.
 */
#include "platform/qtdialogs.h"

#include "platform/filetypes.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    // None, and any value not listed, fall through to NoIcon.
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Yes: return QMessageBox::Yes;
    case Dialogs::Answer::No: return QMessageBox::No;
    // Cancel and any unlisted answer map to the Cancel button after the switch.
    case Dialogs::Answer::Cancel: break;
    }
    return QMessageBox::Cancel;
}

QString filterFor(const QStringList &fileTypes)
{
    // An empty type list gives no filter, which lets any file be chosen.
    return fileTypes.isEmpty() ? QString() : FileTypes::dialogFilter(fileTypes);
}

QWidget *parentFor(QWidget *owner)
{
    // Without an owner the active window is used; if there is none, the dialog has no parent.
    return owner ? owner : QApplication::activeWindow();
}

// Runs a dialog made on the heap; its parent may be deleted while it is up,
// which deletes the dialog too. Gives the dialog's result, or nothing when
// it went that way.
template <typename Dialog, typename Result>
std::optional<Result> runModal(Dialog *dialog, Result (*resultOf)(Dialog &, int))
{
    // The QPointer turns null if the dialog is deleted during exec, for example along with a
    // parent window that closes.
    const QPointer<Dialog> guard(dialog);
    const int code = dialog->exec();
    if (!guard)
        return std::nullopt;
    // The result is read before the delete, because resultOf reads the dialog's state.
    const Result result = resultOf(*dialog, code);
    delete dialog;
    return result;
}

QString chosenFile(QFileDialog &dialog, int code)
{
    // An accepted dialog with nothing selected gives the same empty name as a cancel.
    return code == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                          : QString();
}

} // namespace

void QtDialogs::message(QWidget *owner, const QString &text, const QString &title, Icon icon)
{
    // An empty title is replaced by the application's name.
    auto *box = new QMessageBox(toQt(icon), title.isEmpty() ? QApplication::applicationName() : title, text,
                                QMessageBox::Ok, parentFor(owner));
    // The code is not used, since the box has only an OK button.
    runModal<QMessageBox, int>(box, [](QMessageBox &, int code) { return code; });
}

Dialogs::Answer QtDialogs::askYesNoCancel(QWidget *owner, const QString &text, const QString &title,
                                          Answer defaultButton)
{
    auto *box = new QMessageBox(QMessageBox::Question, title, text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentFor(owner));
    box->setDefaultButton(toQt(defaultButton));
    // Escape, or closing the box, answers Cancel.
    box->setEscapeButton(QMessageBox::Cancel);
    const std::optional<Answer> answer = runModal<QMessageBox, Answer>(box, [](QMessageBox &, int code) {
        switch (code) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    });
    // A box deleted while it was up counts as Cancel.
    return answer.value_or(Answer::Cancel);
}

QString QtDialogs::openFile(QWidget *owner, const QString &folder, const QStringList &fileTypes)
{
    auto *dialog = new QFileDialog(parentFor(owner), QString(), folder, filterFor(fileTypes));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen for opening.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runModal<QFileDialog, QString>(dialog, &chosenFile).value_or(QString());
}

QString QtDialogs::saveFile(QWidget *owner, const QString &folder, const QString &suggestedName,
                            const QStringList &fileTypes)
{
    auto *dialog = new QFileDialog(parentFor(owner), QString(), folder, filterFor(fileTypes));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(suggestedName);
    // A name typed without an extension still gets the type's, so the file
    // shows up where files of that type are listed.
    dialog->setDefaultSuffix(FileTypes::extensionOf(fileTypes.value(0)));
    return runModal<QFileDialog, QString>(dialog, &chosenFile).value_or(QString());
}

std::optional<QColor> QtDialogs::chooseColor(QWidget *owner, const QColor &initial, const QString &title)
{
    auto *dialog = new QColorDialog(initial, parentFor(owner));
    if (!title.isEmpty())
        dialog->setWindowTitle(title);
    const std::optional<QColor> chosen = runModal<QColorDialog, QColor>(dialog, [](QColorDialog &picker, int code) {
        // A rejected dialog gives an invalid colour, which the check below turns into nothing.
        return code == QDialog::Accepted ? picker.selectedColor() : QColor();
    });
    // A cancelled dialog and a deleted dialog both return nothing.
    if (!chosen || !chosen->isValid())
        return std::nullopt;
    return chosen;
}
