#include "platform/qtdialogs.h"

#include "platform/filetypes.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton toQt(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Yes: return QMessageBox::Yes;
    case Dialogs::Answer::No: return QMessageBox::No;
    case Dialogs::Answer::Cancel: break;
    }
    return QMessageBox::Cancel;
}

QString filterFor(const QStringList &fileTypes)
{
    return fileTypes.isEmpty() ? QString() : FileTypes::dialogFilter(fileTypes);
}

} // namespace

void QtDialogs::message(const QString &text, const QString &title, Icon icon)
{
    QMessageBox box(toQt(icon), title.isEmpty() ? QApplication::applicationName() : title, text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString &text, const QString &title, Answer defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(toQt(defaultButton));
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

QString QtDialogs::openFile(const QString &folder, const QStringList &fileTypes)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder, filterFor(fileTypes));
}

QString QtDialogs::saveFile(const QString &folder, const QString &suggestedName, const QStringList &fileTypes)
{
    QFileDialog dialog(QApplication::activeWindow(), QString(), folder, filterFor(fileTypes));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggestedName);
    // A name typed without an extension still gets the type's, so the file
    // shows up where files of that type are listed.
    dialog.setDefaultSuffix(FileTypes::extensionOf(fileTypes.value(0)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &initial, const QString &title)
{
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
