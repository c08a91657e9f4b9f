#pragma once

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <functional>
#include <ostream>

// A pop-up opening over a focused field takes the keyboard focus for as long
// as it shows, and gives it back when it closes, without the field being
// left. Each opens its pop-up, closes it again and tells whether it showed.
struct PopUp
{
    const char *name;
    std::function<bool(QWidget *field)> openAndClose;
};

inline void PrintTo(const PopUp &popUp, std::ostream *out)
{
    *out << popUp.name;
}

namespace popups {

inline bool closeActivePopUp()
{
    QWidget *popUp = QApplication::activePopupWidget();
    if (popUp)
        popUp->close();
    return popUp != nullptr;
}

// The field's own context menu, asked for as a right click asks for it.
inline bool contextMenu(QWidget *field)
{
    const QPoint centre = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, field->mapToGlobal(centre));
    QApplication::sendEvent(field, &event);
    return closeActivePopUp();
}

inline bool windowMenu(QWidget *field)
{
    QMenu menu(field->window());
    menu.addAction(QStringLiteral("Item"));
    menu.popup(field->mapToGlobal(QPoint(0, field->height())));
    return closeActivePopUp();
}

// A drop-down that takes no focus from a click, as drop-downs on macOS do,
// opens its list over the focused field.
inline bool dropDownList(QWidget *field)
{
    QComboBox dropDown(field->window());
    dropDown.setFocusPolicy(Qt::TabFocus);
    dropDown.addItems({QStringLiteral("First"), QStringLiteral("Second")});
    dropDown.show();
    QTest::mouseClick(&dropDown, Qt::LeftButton);
    const bool shown = QApplication::activePopupWidget() != nullptr;
    dropDown.hidePopup();
    return shown;
}

} // namespace popups

inline const PopUp PopUps[] = {
    {"ItsContextMenu", popups::contextMenu},
    {"AMenuOfTheWindow", popups::windowMenu},
    {"ADropDownList", popups::dropDownList},
};
